#include "game/battle/hud/unit_hud_info_control.hpp"

#include "game/battle/battle_manager.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/particles.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/tweener.hpp"

namespace brevink {

BREVINK_TYPE(UnitHudInfoControl)
BREVINK_TYPE(ReadyBattleUnitShowItem)

void UnitHudInfoControl::Describe(Type<UnitHudInfoControl>& type) {
  type.Base<Component>()
      .Field("_multi_level_hp_colors", &UnitHudInfoControl::_multi_level_hp_colors)
      .Field("_name", &UnitHudInfoControl::_name)
      .Field("_hp_left_levels", &UnitHudInfoControl::_hp_left_levels)
      .Field("_next_level_hp_progress", &UnitHudInfoControl::_next_level_hp_progress)
      .Field("_hp_progress", &UnitHudInfoControl::_hp_progress)
      .Field("_mp_progress", &UnitHudInfoControl::_mp_progress)
      .Field("_hp_detail", &UnitHudInfoControl::_hp_detail)
      .Field("_mp_detail", &UnitHudInfoControl::_mp_detail)
      .Field("_shield_progress", &UnitHudInfoControl::_shield_progress)
      .Field("_shield_detail", &UnitHudInfoControl::_shield_detail)
      .Field("_anger_progress", &UnitHudInfoControl::_anger_progress)
      .Field("_act_progress", &UnitHudInfoControl::_act_progress)
      .Field("_lv", &UnitHudInfoControl::_lv)
      .Field("_boss_sign", &UnitHudInfoControl::_boss_sign)
      .Field("_sub_all", &UnitHudInfoControl::_sub_all)
      .Field("_map_part", &UnitHudInfoControl::_map_part)
      .Field("_battle_part", &UnitHudInfoControl::_battle_part)
      .Field("_hud_tip", &UnitHudInfoControl::_hud_tip)
      .Field("_state_p", &UnitHudInfoControl::_state_p)
      .Field("_hud_type", &UnitHudInfoControl::_hud_type)
      .Field("_mp_detail_value", &UnitHudInfoControl::_mp_detail_value)
      .Field("_hp_detail_value", &UnitHudInfoControl::_hp_detail_value)
      .Field("_need_correct_state_use_time", &UnitHudInfoControl::_need_correct_state_use_time)
      .Field("_shield_detail_value", &UnitHudInfoControl::_shield_detail_value)
      .Field("_shield_detail_type", &UnitHudInfoControl::_shield_detail_type)
      .Field("_hp_left_levels_value", &UnitHudInfoControl::_hp_left_levels_value)
      .Field("_hp_level_index", &UnitHudInfoControl::_hp_level_index);
}

void ReadyBattleUnitShowItem::Describe(Type<ReadyBattleUnitShowItem>& type) {
  type.Base<Component>()
      .Field("_icon", &ReadyBattleUnitShowItem::_icon)
      .Field("_title_lb", &ReadyBattleUnitShowItem::_title_lb)
      .Field("_level_lb", &ReadyBattleUnitShowItem::_level_lb);
}

}  // namespace brevink
