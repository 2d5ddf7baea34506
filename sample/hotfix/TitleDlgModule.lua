-- The title dialog: the first screen after the start-up, from which the player logs in.
local TitleDlgModule = {}
TitleDlgModule.__index = TitleDlgModule

local state = {shown = 0}

function TitleDlgModule.new()
  return setmetatable({}, TitleDlgModule)
end

function TitleDlgModule.Reset(reason)
  state.shown = 0
end

function TitleDlgModule:ShowUp(quick_recheck_version)
  Debug.Log("title: shown")
end

-- The sample enters the game at once: a new session logs in anew, with a fresh account.
function TitleDlgModule:ShowEnterGame()
  state.shown = state.shown + 1
  Debug.Log("title: enter game")
  LoginDlg.DeleteToken()
  self:EnterGame()
end

function TitleDlgModule:EnterGame()
  Debug.Log("title: entering the game")
  CloudSave.ConnectToSvr(false)
end

function TitleDlgModule:RefreshLoginAccountInfo()
end

return TitleDlgModule
