#include "game/progression/fulu_items.hpp"

#include "game/progression/fulu_manager.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/tweener.hpp"
#include "platform/widgets/widget.hpp"

namespace brevink {

void FuLuItem::Describe(Type<FuLuItem>& type) {
  type.Base<Component>()
      .Field("_name_lb", &FuLuItem::_name_lb)
      .Field("_icon", &FuLuItem::_icon)
      .Field("_remain_time_lb", &FuLuItem::_remain_time_lb)
      .Field("_tween_alpha", &FuLuItem::_tween_alpha)
      .Field("_grayable_parts", &FuLuItem::_grayable_parts)
      .Method("OnClicked", &FuLuItem::OnClicked)
      .Method("GetMapStateId", &FuLuItem::GetMapStateId);
}
BREVINK_TYPE(FuLuItem)

void BattleMapStatePreviewItem::Describe(Type<BattleMapStatePreviewItem>& type) {
  type.Base<Component>()
      .Field("_name_lb", &BattleMapStatePreviewItem::_name_lb)
      .Field("_icon", &BattleMapStatePreviewItem::_icon)
      .Field("_target_lb", &BattleMapStatePreviewItem::_target_lb)
      .Method("OnClicked", &BattleMapStatePreviewItem::OnClicked);
}
BREVINK_TYPE(BattleMapStatePreviewItem)

}  // namespace brevink
