// A small battle for the unit tests: a battle controller with its two side lists and bare battle units
// placed on the ground, each with its own attributes and no model or HUD unless a test adds them.
#pragma once

#include <string>

#include "game/battle/battle_manager.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/core/my_player_prefs.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {

class BattleUnitFixture : public EngineFixture {
 protected:
  BattleUnitFixture() {
    battle = engine.CreateObject("battle")->AddComponent<BattleManager>();
    battle->SetEnabled(false);                                        // the loop itself is not under test here
    MyPlayerPrefs::GlobalInstance().SetInt("battle_damage_show", 0);  // numbers have tests of their own
  }

  Handle<UnitBattleControl> AddUnit(bool player_side, Vector3 position, int64_t hp = 100, int64_t hp_max = 100) {
    auto object = engine.CreateObject(player_side ? "hero" : "enemy");
    object->Transform().SetPosition(position);
    auto unit = object->AddComponent<UnitBattleControl>();
    unit->_unit_state = MakeRef<UnitState>();
    unit->_unit_state->_hp = hp;
    unit->_unit_state->_hp_max = hp_max;
    unit->_unit_state->_mp_max = 100;
    unit->_in_global_map = false;
    unit->SetPlayerSide(player_side);
    (player_side ? battle->_hero_list : battle->_enemy_list).push_back(unit);
    return unit;
  }

  Handle<BattleManager> battle;
};

}  // namespace brevink
