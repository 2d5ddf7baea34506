-- The real-name identification dialog: the sample server never asks for it, so the dialog cancels.
local RealNameIdentityDlgModule = {}
RealNameIdentityDlgModule.__index = RealNameIdentityDlgModule

function RealNameIdentityDlgModule.new()
  return setmetatable({}, RealNameIdentityDlgModule)
end

function RealNameIdentityDlgModule:ShowUp(on_cancel_callback, on_success_callback)
  Debug.Log("real name identity: not offered by the sample; cancelled")
  on_cancel_callback()
end

return RealNameIdentityDlgModule
