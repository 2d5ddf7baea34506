-- The HUD's buttons that open the bag, the hero sheet, the quest list and the village shop.
local HudViewsModule = {}

local kVillageShop = 1

local openers = {
  OnClickBag = function(dialogs) dialogs.bag:ShowUp() end,
  OnClickHero = function(dialogs) dialogs.hero:ShowUp() end,
  OnClickQuest = function(dialogs) dialogs.quest:ShowUp() end,
  OnClickShop = function(dialogs) dialogs.shop:ShowShop({kVillageShop}) end,
}

-- `dialogs` holds the dialogs by role: bag, hero, quest and shop.
function HudViewsModule.Listen(dialogs)
  AssetReference.Listen("UIRoot/MapHud/Views", function(function_name)
    local open = openers[function_name]
    if open then open(dialogs) end
  end)
end

return HudViewsModule
