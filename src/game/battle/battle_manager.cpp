/*
 * Registers BattleManager's fields and methods by name in the engine's type information, and holds
 * three small bodies that other battle parts use during a fight. One answers whether the enemy
 * side is used up, counting spawns that are still waiting. The other two keep the highest damage
 * figures reported so far, each in its own field.
 */
#include "game/battle/battle_manager.hpp"

#include "game/battle/battle_map_define.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/core/behaviours/auto_camera_size.hpp"
#include "game/ui/input_widgets.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

BREVINK_TYPE(BattleManager)

void BattleManager::Describe(Type<BattleManager>& type) {
  // The strings are independent of the C++ identifiers: renaming a member leaves its registered
  // name as it was, and changing a string breaks lookups by the old name. Run-time state such as
  // the unit lists, the damage queue and the auras is left out of the registration.
  type.Base<Component>()
      .Field("_testenemys", &BattleManager::_testenemys)
      .Field("_map_scene", &BattleManager::_map_scene)
      .Field("_map_ui", &BattleManager::_map_ui)
      .Field("_battle_scene", &BattleManager::_battle_scene)
      .Field("_battle_ui", &BattleManager::_battle_ui)
      .Field("_battle_map_p", &BattleManager::_battle_map_p)
      .Field("_unit_p", &BattleManager::_unit_p)
      .Field("_dead_unit_p", &BattleManager::_dead_unit_p)
      .Field("_unit_hud_p", &BattleManager::_unit_hud_p)
      .Field("_damage_hud_p", &BattleManager::_damage_hud_p)
      .Field("_unit_appear_obj", &BattleManager::_unit_appear_obj)
      .Field("_action_btns_p", &BattleManager::_action_btns_p)
      .Field("_action_btn_obj", &BattleManager::_action_btn_obj)
      .Field("_aoe_warning_box_obj", &BattleManager::_aoe_warning_box_obj)
      .Field("_aoe_warning_sphere_obj", &BattleManager::_aoe_warning_sphere_obj)
      .Field("_preset_enemys", &BattleManager::_preset_enemys)
      .Field("_checkbox_speed_up", &BattleManager::_checkbox_speed_up)
      .Field("_speed_up_lb", &BattleManager::_speed_up_lb)
      .Field("_max_speed_up", &BattleManager::_max_speed_up)
      .Field("_speed_ratio", &BattleManager::_speed_ratio)
      .Field("_battle_camera", &BattleManager::_battle_camera)
      .Field("_battle_auto_camera_size", &BattleManager::_battle_auto_camera_size)
      .Field("_battle_camera_target", &BattleManager::_battle_camera_target)
      .Field("_battle_fixed_follow", &BattleManager::_battle_fixed_follow)
      .Field("_chest_reward_obj", &BattleManager::_chest_reward_obj)
      .Field("_retreat_btn", &BattleManager::_retreat_btn)
      .Field("_dps_refresh_cd", &BattleManager::_dps_refresh_cd)
      .Field("_allow_retreat", &BattleManager::_allow_retreat)
      .Method("StartNormalBattle", &BattleManager::StartNormalBattle)
      .Method("StartPresetBattle", &BattleManager::StartPresetBattle)
      .Method("StartSuoYaoTaBattle", &BattleManager::StartSuoYaoTaBattle)
      .Method("LeaveBattle", &BattleManager::LeaveBattle)
      .Method("OnClickRetreat", &BattleManager::OnClickRetreat)
      .Method("OnClickCloseWinDlg", &BattleManager::OnClickCloseWinDlg)
      .Method("GetBattleState", &BattleManager::GetBattleState)
      .Method("GetBattleType", &BattleManager::GetBattleType);
}

// Both lists count: with no enemy on the field but two spawns still waiting for their delay, the
// answer is false, so a pause between spawns does not look like the end of the enemies.
bool BattleManager::IsEnemyListEmpty() const { return _enemy_list.empty() && _delay_spawn_enemy_list.empty(); }

// Keeps a running maximum: reports of 300, 500 and 400 leave 500. The field starts at 0, so a
// negative report changes nothing.
void BattleManager::ReportAvgDamage(int64_t damage) { _max_avg_damage = std::max(_max_avg_damage, damage); }

// Same rule on a separate field, so the two records do not overwrite each other.
void BattleManager::ReportDirectDamage(int64_t damage) { _max_direct_damage = std::max(_max_direct_damage, damage); }

}  // namespace brevink
