-- The demon tower's dialog. The sample world has no tower to climb: it answers the battle's questions
-- with the first floor and no reward of its own.
local StubDlg = require("HotFix_Project.StubDlg")

local SuoYaoTaDlgModule = {}

function SuoYaoTaDlgModule.new()
  local dialog = StubDlg.new("SuoYaoTaDlg")
  rawset(dialog, "GetCurrentDifficulty", function(self) return 1 end)
  rawset(dialog, "GetCurrentRewardId", function(self) return 0 end)
  return dialog
end

return SuoYaoTaDlgModule
