// The unit component in a battle and on the world map: the battle takes the freshly computed state,
// and the map shows the unit's model with its flying tool.
#include "game/core/test_bed.hpp"
#include "game/items/faqi.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/unfinished.hpp"

namespace brevink {

Handle<UnitBattleControl> UnitControl::AddToBattle(bool, bool, Handle<ZhenFaHud>) {
  CalcUnitState();
  auto bench = TestBed::Instance();
  if (bench && bench->_add_battle_hp > 0) {
    _state->_hp += bench->_add_battle_hp;
    _state->_hp_max += bench->_add_battle_hp;
  }
  Unfinished("putting the unit into the battle (BattleManager._unit_p, UnitBattleControl.Setup)");
  return {};
}

Handle<UnitModelControl> UnitControl::AddToGlobalMap(Vector3, bool) {
  Unfinished("placing the unit's model on the world map (GlobalMapControl._unit_p)");
  return {};
}

void UnitControl::RefreshMapModel() {
  if (!_map_model) return;
  _map_model->Setup(_data->GetUnitInfo(), nullptr, _equip_fx(), _map_model->IsInteractive());
}

}  // namespace brevink
