// Bodies still to be written; each says what it is and returns a neutral value.
#include <type_traits>

#include "game/battle/battle_manager.hpp"
#include "game/battle/battle_map_define.hpp"
#include "game/battle/battle_progress_control.hpp"
#include "game/battle/damage/damage.hpp"
#include "game/battle/damage/damage_action.hpp"
#include "game/battle/damage/damage_formulas.hpp"
#include "game/battle/damage/damage_info.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/enemy_wave_control.hpp"
#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/states/area_of_effect.hpp"
#include "game/battle/states/aura_data.hpp"
#include "game/battle/states/battle_map_state.hpp"
#include "game/battle/states/battle_state_control.hpp"
#include "game/battle/states/state_data.hpp"
#include "game/battle/zhenxing_control.hpp"
#include "game/map/world/village/village_define.hpp"
#include "platform/base/unfinished.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"

#pragma clang diagnostic ignored "-Wunused-parameter"

namespace brevink {

void EnemyGroupDefine::RefreshState(bool skip_animation) { Unfinished("EnemyGroupDefine.RefreshState"); }

Handle<GlobalMapEventHud> EnemyGroupDefine::SetupHud() {
  Unfinished("EnemyGroupDefine.SetupHud");
  return {};
}

void EnemyGroupDefine::SetBelongIsland(Handle<MapEnemyDefine> island) {
  Unfinished("EnemyGroupDefine.SetBelongIsland");
}

bool EnemyGroupDefine::IsAutoAliveMapEnemy() const {
  Unfinished("EnemyGroupDefine.IsAutoAliveMapEnemy");
  return {};
}

// Looks exactly two levels up: for a village, its state object and a group below that, the parent
// is the state object and the parent's parent carries VillageDefine. A group placed one level
// deeper or shallower gets an empty handle, unless the object two levels up happens to have that
// component.
Handle<VillageDefine> EnemyGroupDefine::FindBelongVillage() const {
  // A village's groups stand under one of its state objects: the village is the grandparent.
  Handle<Transform> parent = GetTransform().Parent();
  // A group at the root has no parent, and one directly below a root object has no grandparent; an
  // empty handle carries either case down to the return, so neither is dereferenced.
  Handle<Transform> grandparent = parent ? parent->Parent() : Handle<Transform>();
  // A grandparent without the component gives an empty handle as well, so callers have to test the
  // result.
  return grandparent ? grandparent->Object().GetComponent<VillageDefine>() : Handle<VillageDefine>();
}

}  // namespace brevink
