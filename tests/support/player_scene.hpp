// The managers that reply actions reach, as the game scene holds them: utilities, a hero template
// for new unit records, the player data, the shops, quests, achievements, talismans and the map.
// The tables the units need (characters, natal weapons) are the caller's to load first.
#pragma once

#include "game/core/global_things.hpp"
#include "game/core/utils.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/flying/feixing_control.hpp"
#include "game/player/data_control.hpp"
#include "game/player/economic_system.hpp"
#include "game/player/shop_data.hpp"
#include "game/progression/achievement_manager.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/server/game_config.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"

namespace brevink {

struct PlayerScene {
  Handle<GlobalThings> things;
  Handle<DataControl> data;
  Handle<NetworkDataManager> applier;
  Handle<ShopManager> shops;
};

/// The scene's managers, made on `engine`.
PlayerScene MakePlayerScene(Engine& engine);

}  // namespace brevink
