/*
 * Describes the enemy group records and components to the type system, so that their fields and a
 * few methods can be reached by name. Each Describe pairs a name string with a member pointer, and
 * the component classes also state their base. The records nest: a group holds segments, a segment
 * holds waves and a reward, and a wave holds enemies. The compiler checks the pointers but not the
 * strings, so renaming a member means changing its string by hand. Values that exist only at run
 * time are left out.
 */
#include "game/battle/enemy_group_define.hpp"

#include "game/battle/battle_manager.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/tables/map/dungeon_tables.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/particles.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/tweener.hpp"

namespace brevink {

BREVINK_TYPE(EnemyDefine)
BREVINK_TYPE(EnemyWaveDefine)
BREVINK_TYPE(EnemySegmentRewardDefine)
BREVINK_TYPE(EnemySegmentDefine)
BREVINK_TYPE(RandomEnemys)
BREVINK_TYPE(EnemyGroupDefineList)
BREVINK_TYPE(EnemyRandomGroup)
BREVINK_TYPE(EnemyGroupDefine)

void EnemyDefine::Describe(Type<EnemyDefine>& type) {
  // `_real_enemy_obj` is not described, since it is only the cached result of GetEnemyObj and can
  // be drawn again from `_enemy_obj`.
  type.Field("_pos", &EnemyDefine::_pos)
      .Field("_appear_offset", &EnemyDefine::_appear_offset)
      .Field("_lv", &EnemyDefine::_lv)
      .Field("_enemy_obj", &EnemyDefine::_enemy_obj)
      .Method("GetEnemyObj", &EnemyDefine::GetEnemyObj);
}

// `_max_delay` is exposed as stored. Code that reads it through GetMaxDelay gets 1 for zero or a
// negative value, so an unset field still means a delay of 1.
void EnemyWaveDefine::Describe(Type<EnemyWaveDefine>& type) {
  type.Field("_countdown", &EnemyWaveDefine::_countdown)
      .Field("_enemys", &EnemyWaveDefine::_enemys)
      .Field("_max_delay", &EnemyWaveDefine::_max_delay)
      .Field("_is_boss_appear", &EnemyWaveDefine::_is_boss_appear)
      .Field("_boss_appear_index", &EnemyWaveDefine::_boss_appear_index)
      .Field("_boss_appear_camera_offset", &EnemyWaveDefine::_boss_appear_camera_offset)
      .Field("_boss_appear_offset_add", &EnemyWaveDefine::_boss_appear_offset_add)
      .Field("_boss_appear_camera_size", &EnemyWaveDefine::_boss_appear_camera_size)
      .Field("_boss_appear_camera_rotation", &EnemyWaveDefine::_boss_appear_camera_rotation)
      .Field("_boss_appear_safe_distance", &EnemyWaveDefine::_boss_appear_safe_distance)
      .Field("_level", &EnemyWaveDefine::_level);
}

// `_boss` takes part in AllWaves only if the owning segment's `_reward_type` is Boss; setting it
// here alone adds no wave.
void EnemySegmentRewardDefine::Describe(Type<EnemySegmentRewardDefine>& type) {
  type.Field("_reward_id", &EnemySegmentRewardDefine::_reward_id).Field("_boss", &EnemySegmentRewardDefine::_boss);
}

// `_reward_type` decides how `_reward` is read, and `_reward` may stay null, which AllWaves checks
// for.
void EnemySegmentDefine::Describe(Type<EnemySegmentDefine>& type) {
  type.Field("_waves", &EnemySegmentDefine::_waves)
      .Field("_reward_type", &EnemySegmentDefine::_reward_type)
      .Field("_reward", &EnemySegmentDefine::_reward);
}

void RandomEnemys::Describe(Type<RandomEnemys>& type) {
  // The Component base matters because GetEnemyObj looks this class up with GetComponent on the
  // enemy template.
  type.Base<Component>().Field("_enemys", &RandomEnemys::_enemys);
}

void EnemyGroupDefineList::Describe(Type<EnemyGroupDefineList>& type) {
  // Groups are picked by position, so inserting or removing one in the middle shifts the index of
  // those after it.
  type.Base<Component>().Field("_list", &EnemyGroupDefineList::_list);
}

void EnemyRandomGroup::Describe(Type<EnemyRandomGroup>& type) {
  // Holds handles to groups, not wave data of its own, so the levels and rewards stay with the
  // groups listed.
  type.Base<Component>().Field("_enemy_groups", &EnemyRandomGroup::_enemy_groups);
}

void EnemyGroupDefine::Describe(Type<EnemyGroupDefine>& type) {
  // `_belong_island`, `_selected_fuben_level` and `_old_state` are not described here:
  // SetBelongIsland, SetFuBenLevel and SetState fill them at run time. The names in braces after a
  // method label its parameters, so they must follow the method's signature.
  type.Base<MapAssetDefine>()
      .Field("_reward_id", &EnemyGroupDefine::_reward_id)
      .Field("_reward_id_cost_tili", &EnemyGroupDefine::_reward_id_cost_tili)
      .Field("_icon", &EnemyGroupDefine::_icon)
      .Field("_wuxing_types", &EnemyGroupDefine::_wuxing_types)
      .Field("_battle_ground_index", &EnemyGroupDefine::_battle_ground_index)
      .Field("_battle_ground", &EnemyGroupDefine::_battle_ground)
      .Field("_is_fuben", &EnemyGroupDefine::_is_fuben)
      .Field("_lv", &EnemyGroupDefine::_lv)
      .Field("_battle_timeout_seconds", &EnemyGroupDefine::_battle_timeout_seconds)
      .Field("_spawn_type", &EnemyGroupDefine::_spawn_type)
      .Field("_loop_segment_endless", &EnemyGroupDefine::_loop_segment_endless)
      .Field("_enemy_waves", &EnemyGroupDefine::_enemy_waves)
      .Field("_type", &EnemyGroupDefine::_type)
      .Field("_enemy_segments", &EnemyGroupDefine::_enemy_segments)
      .Field("_show_all", &EnemyGroupDefine::_show_all)
      .Field("_show_models", &EnemyGroupDefine::_show_models)
      .Field("_locked_by_others", &EnemyGroupDefine::_locked_by_others)
      .Field("_state_change_notify_targets", &EnemyGroupDefine::_state_change_notify_targets)
      .Field("_is_in_village", &EnemyGroupDefine::_is_in_village)
      .Field("_dissolve_effects", &EnemyGroupDefine::_dissolve_effects)
      .Field("_const_id", &EnemyGroupDefine::_const_id)
      .Field("_is_from_yunhaitu_fuben", &EnemyGroupDefine::_is_from_yunhaitu_fuben)
      .Field("_battle_map_states", &EnemyGroupDefine::_battle_map_states)
      .Field("_extra_battle_map_states", &EnemyGroupDefine::_extra_battle_map_states)
      .Field("_belong_fuben", &EnemyGroupDefine::_belong_fuben)
      .Method("Setup", &EnemyGroupDefine::Setup)
      .Method("SetFuBenLevel", &EnemyGroupDefine::SetFuBenLevel, {"level"})
      .Method("GetUniqueEnemyIds", &EnemyGroupDefine::GetUniqueEnemyIds)
      .Method("SetExtraBattleMapStates", &EnemyGroupDefine::SetExtraBattleMapStates, {"states"});
}

}  // namespace brevink
