-- The achievement dialog. The sample does not draw the list, but keeps one row per achievement out of
-- sight: a row whose record reaches a new stage queues the pop-up that tells the player.
local StubDlg = require("HotFix_Project.StubDlg")

local AchieveDlgModule = {}

local ROW_TEMPLATE = "Achieve/AchieveRow"
local ROWS = "UIRoot/Achievements/Rows"

local methods = {}

-- The row of a record, made the first time the record shows.
function methods:RowOf(record)
  local id = record._id
  local row = self._rows[id]
  if row == nil then
    row = AchieveItem.New(ROW_TEMPLATE, ROWS)
    if row == nil then return nil end
    self._rows[id] = row
    row:Setup(record)
  end
  return row
end

function methods:Load(achievements)
  for _, record in ipairs(achievements) do self:RowOf(record) end
end

-- The rows redraw, and so learn of the stages reached since. Only the achievements that the list shows
-- have rows: the update also names those that it hides.
function methods:Update(updated_achievements)
  for _, record in ipairs(updated_achievements) do
    local row = self._rows[record._id]
    if row ~= nil then row:RefreshShow() end
  end
end

function AchieveDlgModule.new()
  local dlg = StubDlg.new("AchieveDlg")
  dlg._rows = {}
  for name, method in pairs(methods) do rawset(dlg, name, method) end
  return dlg
end

return AchieveDlgModule
