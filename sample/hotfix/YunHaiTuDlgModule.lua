-- The cloud-sea map dialog and the map's own screen buttons. The dialog keeps no list of its own: the
-- map tells it when dungeon and plant states change, and it counts those calls and lights the fog of
-- the minimap. The map screen's buttons report here by name: the move-mode button switches between
-- tapping the ground and the stick.
local StubDlg = require("HotFix_Project.StubDlg")

local YunHaiTuDlgModule = {}

local kJoyStick = 0
local kClickMap = 1

local methods = {}

-- The move mode that the button offers next, and its caption.
local function ModeCaption(mode)
  return mode == kJoyStick and "ui_move_by_tap" or "ui_move_by_stick"
end

function methods:OnUIButtonMessage(function_name)
  if function_name ~= "OnClickMoveMode" then
    Debug.LogWarning("map screen: no handler for " .. tostring(function_name))
    return
  end
  local map_ui = GlobalMapUIControl.Instance()
  if map_ui == nil then return end
  local next_mode = map_ui:GetCurrentMoveInputType() == kClickMap and kJoyStick or kClickMap
  map_ui:SetMoveInputType(next_mode)
  Debug.Log("map move mode: " .. ModeCaption(next_mode))
end

-- Plants change state at login and when collected: the fog of the minimap clears around the party's
-- starting ground once, and around each such plant, and is saved.
local kStartRange = 4
local kPlantRange = 3

function methods:RefreshMiJingShow(updated_plant)
  self._calls.RefreshMiJingShow = (self._calls.RefreshMiJingShow or 0) + 1
  local minimap = MiniMap.Instance()
  if minimap == nil then return end
  if not self._start_lit then
    minimap:LightMapMask({x = 0, y = 0, z = 0}, kStartRange)
    self._start_lit = true
  end
  if updated_plant ~= nil then minimap:LightMapMask(updated_plant._original_pos, kPlantRange) end
  minimap:SaveMaskInfo()
end

function YunHaiTuDlgModule.new()
  local dialog = StubDlg.new("YunHaiTuDlg")
  for name, method in pairs(methods) do rawset(dialog, name, method) end
  AssetReference.Listen("UIRoot/MapHud", function(function_name) dialog:OnUIButtonMessage(function_name) end)
  return dialog
end

return YunHaiTuDlgModule
