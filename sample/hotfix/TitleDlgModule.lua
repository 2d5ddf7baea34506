-- The title dialog: the first screen after the start-up. It covers the map and hides the map's own
-- interface until the player taps the enter button, which logs in.
local TitleDlgModule = {}
TitleDlgModule.__index = TitleDlgModule

local kPath = "UIRoot/Dlgs/TitleDlg"
local kMapUi = "UIRoot/MapHud"

local state = {shown = 0}

local function ShowTitle(shown)
  UI.SetActive(kPath, shown)
  UI.SetActive(kMapUi, not shown)
end

function TitleDlgModule.new()
  local dialog = setmetatable({}, TitleDlgModule)
  AssetReference.Listen(kPath, function(function_name)
    if function_name == "OnClickEnter" then dialog:EnterGame() end
  end)
  return dialog
end

function TitleDlgModule.Reset(reason)
  state.shown = 0
end

function TitleDlgModule:ShowUp(quick_recheck_version)
  Debug.Log("title: shown")
  ShowTitle(true)
end

-- A new session logs in anew, with a fresh account, once the player taps the enter button.
function TitleDlgModule:ShowEnterGame()
  state.shown = state.shown + 1
  Debug.Log("title: enter game")
  LoginDlg.DeleteToken()
  ShowTitle(true)
end

function TitleDlgModule:EnterGame()
  Debug.Log("title: entering the game")
  ShowTitle(false)
  CloudSave.ConnectToSvr(false)
end

function TitleDlgModule:RefreshLoginAccountInfo()
end

return TitleDlgModule
