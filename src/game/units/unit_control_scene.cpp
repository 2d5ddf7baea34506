// The unit component in a battle and on the world map: the battle takes the freshly computed state,
// and the map shows the unit's model with its flying tool.
#include "game/battle/battle_manager.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/core/test_bed.hpp"
#include "game/items/faqi.hpp"
#include "game/map/global_map_control.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

// Recomputes the state first, then either spawns a separate battle object or takes the
// UnitBattleControl on this unit's own object. In the second case model_info stays empty when it
// reaches Setup.
Handle<UnitBattleControl> UnitControl::AddToBattle(bool gen_new_unit_battle, bool player_side,
                                                   const Handle<UnitHudInfoControl>& customized_hud) {
  CalcUnitState();
  auto bench = TestBed::Instance();
  if (bench && bench->_add_battle_hp > 0) {
    // Raises current and maximum health alike, which keeps the missing amount the same: 80 of 100
    // with a bonus of 50 becomes 130 of 150.
    _state->_hp += bench->_add_battle_hp;
    _state->_hp_max += bench->_add_battle_hp;
  }
  Handle<UnitBattleControl> battle;
  std::string model_info;
  if (gen_new_unit_battle) {
    // Needs a live BattleManager, whose _unit_p becomes the parent, and a prototype that carries
    // UnitBattleControl, since the handle is used below without a test.
    Handle<GameObject> object = GetEngine().Instantiate(*_battle_obj, BattleManager::Instance()->_unit_p.Get());
    battle = object->GetComponent<UnitBattleControl>();
    model_info = _data->GetUnitInfo();
  } else {
    battle = GetComponent<UnitBattleControl>();
  }
  battle->Object().SetName(GetObjectName(player_side));
  battle->Setup(Handle<UnitControl>(this), _state, model_info, player_side, false, _data->_unit_type, customized_hud);
  battle->SetPlayerSide(player_side);
  return battle;
}

Handle<UnitModelControl> UnitControl::AddToGlobalMap(Vector3 pos, bool interactive) {
  Transform& parent = GlobalMapControl::Instance()->_unit_p->Transform();
  Handle<GameObject> object = GetEngine().Instantiate(*_battle_obj, &parent);
  // The position is relative to the map's unit parent, not to the world.
  object->Transform().SetLocalPosition(pos);
  // Kept so that RefreshMapModel can set up the same model again later.
  _map_model = object->GetComponent<UnitModelControl>();
  _map_model->Setup(_data->GetUnitInfo(), nullptr, _equip_fx(), interactive);
  _map_model->ShowOrHideSelectedSign(false);
  return _map_model;
}

// Does nothing until the unit has a map model. The model's own interactive flag is passed back in,
// so a refresh does not change whether it can be clicked.
void UnitControl::RefreshMapModel() {
  if (!_map_model) return;
  _map_model->Setup(_data->GetUnitInfo(), nullptr, _equip_fx(), _map_model->IsInteractive());
}

}  // namespace brevink
