/*
 * Shows one level-up cost and one daily-limited talisman, each drawn from a data object passed in
 * by the caller. The cost item keeps its data so that GetCostData can return it after a click,
 * while the talisman item copies the values into its widgets and keeps no reference. Neither
 * follows later changes, so the caller has to call Setup or RefreshShow again.
 */
#include "game/map/world/widgets/map_list_items.hpp"

#include "game/progression/fulu_manager.hpp"
#include "game/progression/menpai_building_manager.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

void BuildingLevelUpCostItem::Describe(Type<BuildingLevelUpCostItem>& type) {
  type.Base<Component>()
      .Field("_name_lb", &BuildingLevelUpCostItem::_name_lb)
      .Field("_count_lb", &BuildingLevelUpCostItem::_count_lb)
      .Field("_icon", &BuildingLevelUpCostItem::_icon)
      .Method("Setup", &BuildingLevelUpCostItem::Setup)
      .Method("GetCostData", &BuildingLevelUpCostItem::GetCostData)
      .Method("OnClicked", &BuildingLevelUpCostItem::OnClicked);
}

void BuildingLevelUpCostItem::Setup(Ref<BuildingLevelUpCostData> data) {
  _data = std::move(data);
  // Null data hides the whole object, and a later Setup with data shows it again, so one item can
  // be reused for lists of different length.
  Object().SetActive(static_cast<bool>(_data));
  if (!_data) return;
  SetIcon(_data->GetIcon());
  SetName(_data->GetName());
  SetCount(_data->GetCount());
  // Affordability is evaluated once, at this moment.
  SetIsEnough(_data->CheckEnough());
}

void BuildingLevelUpCostItem::SetIcon(Ref<Texture> icon) {
  if (_icon) _icon->SetMainTexture(std::move(icon));
}

void BuildingLevelUpCostItem::SetName(const std::string& name) {
  if (_name_lb) _name_lb->SetText(name);
}

void BuildingLevelUpCostItem::SetCount(int32_t count) {
  if (_count_lb) _count_lb->SetText(std::to_string(count));
}

// A cost that cannot be met is drawn with a half-transparent icon, a grey name and a red count.
// Both cases set every value, so a reused item returns to full white.
void BuildingLevelUpCostItem::SetIsEnough(bool is_enough) {
  if (_icon) _icon->SetAlpha(is_enough ? 1.0f : 0.5f);
  if (_name_lb) _name_lb->SetColor(is_enough ? Color(1, 1, 1, 1) : Color(0.5f, 0.5f, 0.5f, 1));
  if (_count_lb) _count_lb->SetColor(is_enough ? Color(1, 1, 1, 1) : Color(1, 0, 0, 1));
}

void BuildingLevelUpCostItem::OnClicked() {
  // The callback takes no arguments; a handler that needs the cost has to hold on to the item.
  if (_on_click_callback) _on_click_callback();
}

void MapResourceStateItem::Describe(Type<MapResourceStateItem>& type) {
  type.Base<Component>()
      .Field("_bind_state", &MapResourceStateItem::_bind_state)
      .Field("_title_lb", &MapResourceStateItem::_title_lb)
      .Field("_limit_lb", &MapResourceStateItem::_limit_lb)
      .Field("_used_lb", &MapResourceStateItem::_used_lb)
      .Field("_progress_bar", &MapResourceStateItem::_progress_bar)
      .Method("RefreshShow", &MapResourceStateItem::RefreshShow);
}

float MapResourceStateItem::RemainingFill(int32_t available, int32_t limit) {
  // A talisman without a daily limit has nothing left to show, rather than a division by zero.
  return limit == 0 ? 0.0f : static_cast<float>(available) / static_cast<float>(limit);
}

void MapResourceStateItem::RefreshShow(const Ref<DailyLimitFuLuData>& data) {
  // Null data leaves the previous talisman's values on display.
  if (!data) return;
  if (_title_lb) _title_lb->SetText(data->GetName());
  if (_limit_lb) _limit_lb->SetText(std::to_string(data->_limit));
  if (_used_lb) _used_lb->SetText(std::to_string(data->_count));
  // The bar shrinks as uses are spent: 2 available out of a limit of 5 fills it to 0.4, while the
  // label above shows the count used.
  if (_progress_bar) _progress_bar->SetFillAmount(RemainingFill(data->GetAvailableCount(), data->_limit));
}

}  // namespace brevink

BREVINK_TYPE(brevink::BuildingLevelUpCostItem)
BREVINK_TYPE(brevink::MapResourceStateItem)
