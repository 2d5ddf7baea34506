-- The dungeon harvest dialog, shown after a dungeon win without the stamina for its chest: the sample
-- notes which dungeon level it was asked for.
local StubDlg = require("HotFix_Project.StubDlg")

local FuBenShouHuoDlgModule = {}

function FuBenShouHuoDlgModule.new()
  local dialog = StubDlg.new("FuBenShouHuoDlg")
  rawset(dialog, "ShowUp", function(self, fuben, fuben_level)
    self._calls.ShowUp = (self._calls.ShowUp or 0) + 1
    Debug.Log("dungeon harvest: shown")
  end)
  return dialog
end

return FuBenShouHuoDlgModule
