-- The quest list: one row for each quest the player holds, current ones first; a tap on a row marks it.
local PanelDlg = require("HotFix_Project.PanelDlg")

local QuestDlgModule = {}

local kPath = "UIRoot/Dlgs/QuestDlg"
local kRowsPath = kPath .. "/List/Rows"
local kRowHeight = 58
-- The states listed, in their order: in progress, ready to hand in, known, done.
local kListedStates = {3, 4, 2, 5}

local methods = {}

function methods:Quests()
  local manager = UI.Find("UIRoot/Game/Progression", "QuestDataManager")
  local quests = {}
  for _, state in ipairs(kListedStates) do
    for _, group in ipairs(manager:GetPlayerQuestGroups(state, true)) do
      for _, quest in ipairs(group._sub_quests) do quests[#quests + 1] = quest end
    end
  end
  return quests
end

function methods:OnRowClicked(row)
  for _, other in ipairs(self._rows) do other:SetSelected(other == row) end
end

function methods:Refresh()
  if not UI.IsActive(kPath) then return end
  UI.ClearChildren(kRowsPath)
  self._rows = {}
  for index, quest in ipairs(self:Quests()) do
    local row = UI.Instantiate("UI/QuestListItem", kRowsPath, "QuestListItem")
    row:Setup(quest._id, function(clicked) self:OnRowClicked(clicked) end)
    row:SetSelected(false)
    UI.Place(row, 0, -(index - 1) * kRowHeight)
    self._rows[#self._rows + 1] = row
  end
  UI.SetActive(kPath .. "/List/Empty", #self._rows == 0)
  if #self._rows > 0 then self:OnRowClicked(self._rows[1]) end
end

function methods:ShowUp()
  UI.SetActive(kPath, true)
  self:Refresh()
end

function QuestDlgModule.new()
  local dialog = PanelDlg.new("QuestDlg", kPath, methods)
  dialog._rows = {}
  return dialog
end

return QuestDlgModule
