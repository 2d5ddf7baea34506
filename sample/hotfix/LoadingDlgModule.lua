-- The loading dialog of the hot-update side, shown while the game channel connects; the sample
-- only notes it in the log.
local LoadingDlgModule = {}
LoadingDlgModule.__index = LoadingDlgModule

function LoadingDlgModule.new()
  return setmetatable({}, LoadingDlgModule)
end

function LoadingDlgModule:ShowUp()
  Debug.Log("loading: shown")
end

function LoadingDlgModule:Close(skip_animation)
  Debug.Log("loading: closed")
end

function LoadingDlgModule:SetDepth(depth)
end

function LoadingDlgModule:ResetDepth()
end

return LoadingDlgModule
