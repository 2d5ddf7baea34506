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

function TitleDlgModule:ShowEnterGame()
  state.shown = state.shown + 1
  Debug.Log("title: enter game")
end

function TitleDlgModule:EnterGame()
  Debug.Log("title: entering the game")
end

function TitleDlgModule:RefreshLoginAccountInfo()
end

return TitleDlgModule
