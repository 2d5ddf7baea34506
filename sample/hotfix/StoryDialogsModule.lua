-- The story dialogs that the sample does not draw: a full-screen story and a story page are taken as read
-- at once, so that a story that shows one goes on.
local StubDlg = require("HotFix_Project.StubDlg")

local StoryDialogsModule = {}

local function Reader(name, operation, callback_at)
  local dlg = StubDlg.new(name)
  rawset(dlg, operation, function(self, ...)
    local callback = select(callback_at, ...)
    Debug.Log(name .. ": read")
    if callback ~= nil then callback() end
  end)
  return dlg
end

function StoryDialogsModule.Install()
  FullScreenStoryDlg.SetInstance(Reader("FullScreenStoryDlg", "ShowStory", 2))
  ShowStoryDlg.SetInstance(Reader("ShowStoryDlg", "ShowUp", 3))
end

return StoryDialogsModule
