-- The talisman button of the map screen: it burns one talisman of swift travel from the bag. The server
-- puts the talisman in force, and the talisman bar shows it until it runs out.
local FuLuHudModule = {}

local HUD = "UIRoot/MapHud/FuLuHud"
local TALISMAN_TYPE = 14
local SWIFT_TRAVEL = 1

-- The talisman's position in the material bag: the item's own, else where the bag keeps it.
local function BagPos(bag, talisman)
  local pos = ItemBase.Fields(talisman)._bag_pos
  if pos ~= nil and pos >= 0 then return pos end
  for at, item in pairs(bag._mats or {}) do
    if item == talisman and at >= 0 then return at end
  end
  return nil
end

function FuLuHudModule.Listen(bag)
  AssetReference.Listen(HUD, function(function_name)
    if function_name ~= "OnClickUseFuLu" then return end
    local talisman = bag:SeekMat(TALISMAN_TYPE, 1, SWIFT_TRAVEL)
    if talisman == nil then
      Debug.Log("talisman: none in the bag")
      return
    end
    local pos = BagPos(bag, talisman)
    if pos == nil then return end
    CloudSave.UseItem(pos, 0, -1, function(error_code)
      Debug.Log("talisman: used, " .. tostring(error_code))
    end)
  end)
end

return FuLuHudModule
