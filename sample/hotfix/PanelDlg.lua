-- A dialog that the sample draws on one panel: its own methods over a stand-in that answers the rest,
-- and the panel's close button hides the panel.
local StubDlg = require("HotFix_Project.StubDlg")

local PanelDlg = {}

function PanelDlg.new(name, path, methods)
  local dialog = StubDlg.new(name)
  for method_name, method in pairs(methods) do rawset(dialog, method_name, method) end
  AssetReference.Listen(path, function(function_name)
    if function_name == "OnClickClose" then UI.SetActive(path, false) end
  end)
  return dialog
end

return PanelDlg
