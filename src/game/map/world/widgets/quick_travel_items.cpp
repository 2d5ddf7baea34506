/*
 * Describes the rows of the quick-travel lists to the engine's type system and contains no
 * behaviour of its own. Each type builds on AssetReference and registers just its fields, without
 * any methods, so the code that fills a row and reacts to its buttons has to reach the widgets
 * through these members. The registered strings match the member names, and a renamed member needs
 * its string considered along with it, because anything that looks a field up by name depends on
 * the string.
 */
#include "game/map/world/widgets/quick_travel_items.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/grid.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

// The smallest of the transport rows: two texts, the transport button and a locked tip. The button
// and the tip are separate fields, so whoever fills the row sets each of them; nothing here ties
// one to the other.
void VillageQuickTransportItem::Describe(Type<VillageQuickTransportItem>& type) {
  type.Base<AssetReference>()
      .Field("_title_lb", &VillageQuickTransportItem::_title_lb)
      .Field("_description_lb", &VillageQuickTransportItem::_description_lb)
      .Field("_transport_btn", &VillageQuickTransportItem::_transport_btn)
      .Field("_locked_tip", &VillageQuickTransportItem::_locked_tip);
}

// The battle part and the completed part are registered separately, as are the start, locked and
// transport buttons. No rule here makes them exclude one another, so the filling code must set
// every one of them when a row is reused, or a part from the previous entry stays visible.
void FuBenQuickEnterItem::Describe(Type<FuBenQuickEnterItem>& type) {
  type.Base<AssetReference>()
      .Field("_title_lb", &FuBenQuickEnterItem::_title_lb)
      .Field("_description_lb", &FuBenQuickEnterItem::_description_lb)
      .Field("_reward_value_lb", &FuBenQuickEnterItem::_reward_value_lb)
      .Field("_battle_part", &FuBenQuickEnterItem::_battle_part)
      .Field("_completed_part", &FuBenQuickEnterItem::_completed_part)
      .Field("_completed_tip_lb", &FuBenQuickEnterItem::_completed_tip_lb)
      .Field("_start_battle_btn", &FuBenQuickEnterItem::_start_battle_btn)
      .Field("_locked_btn", &FuBenQuickEnterItem::_locked_btn)
      .Field("_transport_btn", &FuBenQuickEnterItem::_transport_btn)
      .Field("_bg", &FuBenQuickEnterItem::_bg)
      .Field("_bg_texes", &FuBenQuickEnterItem::_bg_texes)
      .Field("_refresh_daily", &FuBenQuickEnterItem::_refresh_daily)
      .Field("_refresh_weekly", &FuBenQuickEnterItem::_refresh_weekly)
      .Field("_one_key_btn_bg", &FuBenQuickEnterItem::_one_key_btn_bg)
      .Field("_one_key_btn_bg_texes", &FuBenQuickEnterItem::_one_key_btn_bg_texes)
      .Field("_one_key_btn_label", &FuBenQuickEnterItem::_one_key_btn_label);
}

// Quest progress and liangong progress have a label each, and the completed and in-progress parts
// are separate fields too. The background and the one-key button each come with a companion _texes
// field, registered next to the widget it belongs to.
void MenPaiQuickTransportItem::Describe(Type<MenPaiQuickTransportItem>& type) {
  type.Base<AssetReference>()
      .Field("_title_lb", &MenPaiQuickTransportItem::_title_lb)
      .Field("_description_lb", &MenPaiQuickTransportItem::_description_lb)
      .Field("_quest_progress_lb", &MenPaiQuickTransportItem::_quest_progress_lb)
      .Field("_liangong_progress_lb", &MenPaiQuickTransportItem::_liangong_progress_lb)
      .Field("_completed_part", &MenPaiQuickTransportItem::_completed_part)
      .Field("_inprogress_part", &MenPaiQuickTransportItem::_inprogress_part)
      .Field("_bg", &MenPaiQuickTransportItem::_bg)
      .Field("_bg_texes", &MenPaiQuickTransportItem::_bg_texes)
      .Field("_one_key_complete_btn", &MenPaiQuickTransportItem::_one_key_complete_btn)
      .Field("_one_key_btn_bg", &MenPaiQuickTransportItem::_one_key_btn_bg)
      .Field("_one_key_btn_bg_texes", &MenPaiQuickTransportItem::_one_key_btn_bg_texes)
      .Field("_one_key_btn_label", &MenPaiQuickTransportItem::_one_key_btn_label);
}

// Five value labels are registered beside _value_grid. The grid is a field of its own so that code
// holding the row can reach it as well as the single labels.
void MiJingQuickTransportItem::Describe(Type<MiJingQuickTransportItem>& type) {
  type.Base<AssetReference>()
      .Field("_title_lb", &MiJingQuickTransportItem::_title_lb)
      .Field("_description_lb", &MiJingQuickTransportItem::_description_lb)
      .Field("_transport_btn", &MiJingQuickTransportItem::_transport_btn)
      .Field("_locked_tip", &MiJingQuickTransportItem::_locked_tip)
      .Field("_value_grid", &MiJingQuickTransportItem::_value_grid)
      .Field("_lingqi_value_lb", &MiJingQuickTransportItem::_lingqi_value_lb)
      .Field("_piaofuwu_value_lb", &MiJingQuickTransportItem::_piaofuwu_value_lb)
      .Field("_shennian_value_lb", &MiJingQuickTransportItem::_shennian_value_lb)
      .Field("_xiuweidao_value_lb", &MiJingQuickTransportItem::_xiuweidao_value_lb)
      .Field("_lingcao_value_lb", &MiJingQuickTransportItem::_lingcao_value_lb)
      .Field("_one_key_collect_btn", &MiJingQuickTransportItem::_one_key_collect_btn)
      .Field("_bg", &MiJingQuickTransportItem::_bg)
      .Field("_bg_texes", &MiJingQuickTransportItem::_bg_texes)
      .Field("_one_key_btn_bg", &MiJingQuickTransportItem::_one_key_btn_bg)
      .Field("_one_key_btn_bg_texes", &MiJingQuickTransportItem::_one_key_btn_bg_texes)
      .Field("_one_key_btn_label", &MiJingQuickTransportItem::_one_key_btn_label);
}

// dock_id is registered under its exact spelling, without the leading underscore the other fields
// have; a lookup by name must use that form.
void TransferTargetItem::Describe(Type<TransferTargetItem>& type) {
  type.Base<AssetReference>()
      .Field("dock_id", &TransferTargetItem::dock_id)
      .Field("_name_lb", &TransferTargetItem::_name_lb)
      .Field("_rongliang_lb", &TransferTargetItem::_rongliang_lb);
}

}  // namespace brevink

// These lines stand outside the namespace, so the types are written with their full names. A new
// row type needs its own line here as well as a Describe.
BREVINK_TYPE(brevink::VillageQuickTransportItem)
BREVINK_TYPE(brevink::FuBenQuickEnterItem)
BREVINK_TYPE(brevink::MenPaiQuickTransportItem)
BREVINK_TYPE(brevink::MiJingQuickTransportItem)
BREVINK_TYPE(brevink::TransferTargetItem)
