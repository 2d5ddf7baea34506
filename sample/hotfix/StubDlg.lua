-- A stand-in for a dialog that the sample does not draw: it answers every operation, counts the calls
-- by name and keeps the last arguments, so that a run shows what the client asked of it.
local StubDlg = {}

-- Results for the operations that answer something; the rest answer nothing.
local results = {
  IsShowing = false,
  IsShow = false,
  IsBagAlmostFull = false,
  -- The sample world has no storage docks.
  GetTotalCapacity = 0,
  GetCapacity = 0,
  GetCount = 0,
}

function StubDlg.new(name)
  local object = {_name = name, _calls = {}, _last = {}}
  return setmetatable(object, {
    __index = function(self, operation)
      local method = function(me, ...)
        me._calls[operation] = (me._calls[operation] or 0) + 1
        me._last[operation] = {...}
        return results[operation]
      end
      rawset(self, operation, method)
      return method
    end,
  })
end

-- How often a stand-in heard an operation.
function StubDlg.Count(dialog, operation)
  return rawget(dialog, "_calls") and dialog._calls[operation] or 0
end

return StubDlg
