// Bodies that wait for the map assets' base, the map UI, the player data and the quest managers.
#include "game/map/world/clock/dynamic_object_manager.hpp"
#include "game/map/world/flying/feixing_control.hpp"
#include "game/map/world/points/shen_shi_tan_cha_effect.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/map/world/widgets/area_items.hpp"
#include "game/map/world/widgets/map_list_items.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/unfinished.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

// Area and list items.
void AreaItem::Describe(Type<AreaItem>& type) { type.Base<Component>(); }
void AreaItem::Setup(Ref<AreaData> /*area*/) { Unfinished("AreaItem.Setup"); }
void AreaItem::OnClicked() { Unfinished("AreaItem.OnClicked"); }
void AreaItem::OnClickGet() { Unfinished("AreaItem.OnClickGet"); }
void AreaPointItem::Describe(Type<AreaPointItem>& type) { type.Base<Component>(); }
void AreaPointItem::Setup(Ref<AreaPointData> /*area_point*/) { Unfinished("AreaPointItem.Setup"); }
Handle<UnitControl> AreaPointItem::GetZhuShouUnit() const {
  Unfinished("AreaPointItem.GetZhuShouUnit");
  return {};
}
void AreaPointItem::OnClicked() { Unfinished("AreaPointItem.OnClicked"); }
void AreaPointItem::OnClickZhuShou() { Unfinished("AreaPointItem.OnClickZhuShou"); }
void AreaPointItem::OnClickLvUp() { Unfinished("AreaPointItem.OnClickLvUp"); }
void AreaProfitCountDownShow::TypeTransformPair::Describe(Type<TypeTransformPair>& type) {
  type.Field("_type", &TypeTransformPair::_type)
      .Field("_p", &TypeTransformPair::_p)
      .Field("_count_lb", &TypeTransformPair::_count_lb);
}
void AreaProfitCountDownShow::Describe(Type<AreaProfitCountDownShow>& type) { type.Base<Component>(); }
void AreaProfitCountDownShow::StartCountDown(Ref<AreaData> /*area*/) {
  Unfinished("AreaProfitCountDownShow.StartCountDown");
}
void AreaProfitCountDownShow::StopCountDown() { Unfinished("AreaProfitCountDownShow.StopCountDown"); }
void AreaProfitCountDownShow::ShowProfit(const std::vector<Ref<ItemBase>>& /*cur_items*/,
                                         const std::vector<Ref<ItemBase>>& /*added_items*/) {
  Unfinished("AreaProfitCountDownShow.ShowProfit");
}
int32_t AreaProfitCountDownShow::GetAreaMaxCount(const Ref<AreaData>& /*area*/) {
  Unfinished("AreaProfitCountDownShow.GetAreaMaxCount");
  return 0;
}
int32_t AreaProfitCountDownShow::GetAreaCurCount(const Ref<AreaData>& /*area*/) {
  Unfinished("AreaProfitCountDownShow.GetAreaCurCount");
  return 0;
}
float AreaProfitCountDownShow::CountDownFill(double /*seconds_left*/, double /*elapsed*/, double /*unit_time*/) {
  Unfinished("AreaProfitCountDownShow.CountDownFill");
  return 0;
}
void BuGaoItem::Describe(Type<BuGaoItem>& type) { type.Base<Component>(); }
void BuGaoItem::Setup(int32_t /*quest_id*/) { Unfinished("BuGaoItem.Setup"); }
void BuGaoItem::RefreshState() { Unfinished("BuGaoItem.RefreshState"); }
void BuGaoItem::OnClicked() { Unfinished("BuGaoItem.OnClicked"); }
}  // namespace brevink

BREVINK_TYPE(brevink::AreaItem)
BREVINK_TYPE(brevink::AreaPointItem)
BREVINK_TYPE(brevink::AreaProfitCountDownShow::TypeTransformPair)
BREVINK_TYPE(brevink::AreaProfitCountDownShow)
BREVINK_TYPE(brevink::BuGaoItem)
