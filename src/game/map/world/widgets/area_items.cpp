/*
 * Fills area widgets from the data handed to them and passes clicks on to dialogs, a request or
 * the owner's callbacks. Both list items rebuild their item views through one shared helper that
 * empties the parent first, so Setup can run again on the same widget. The count-down widget keeps
 * the area it was started with, and its amounts and its per-frame routine both read that area;
 * StartCountDown therefore has to come before ShowProfit for the per-unit figures to appear. Time
 * managers and dialogs are looked up at the moment of use and may be absent.
 */
#include "game/map/world/widgets/area_items.hpp"

#include <algorithm>

#include "game/core/localization_service.hpp"
#include "game/core/singleton.hpp"
#include "game/core/utils.hpp"
#include "game/items/item_base.hpp"
#include "game/map/world/map_links.hpp"
#include "game/map/world/map_requests.hpp"
#include "game/player/data_control.hpp"
#include "game/progression/time_reward_manager.hpp"
#include "game/tables/items/area_tables.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/dialogs/map.hpp"
#include "game/ui/items/item_cells.hpp"
#include "game/units/unit_control.hpp"
#include "game/units/unit_data.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

// Seconds of locally summed frame time after which the count-down asks SecondsLeft again.
constexpr double kResyncSeconds = 1.0;

// Returns the count of the first entry of that type and does not add up later ones, so a list with
// two stacks of one type reports the first stack. A type that is not in the list gives 0.
int32_t CountOfType(const std::vector<Ref<ItemBase>>& items, int32_t type) {
  for (const Ref<ItemBase>& item : items) {
    if (item && static_cast<int32_t>(item->_type) == type) return item->_count;
  }
  return 0;
}

/// Item views of `items` under `parent`, `gap` apart, in show-only mode; choosing one opens its detail.
void ShowItemViews(const Handle<Transform>& parent, const Handle<GameObject>& view_template,
                   const std::vector<Ref<ItemBase>>& items, const Vector3& gap) {
  if (!parent) return;
  // The old views go before the template is checked, so a missing template leaves an empty list
  // rather than the items of the previous call.
  Utils::ClearChildren(*parent);
  if (!view_template) return;
  const Vector3 scale = view_template->Transform().LocalScale();
  for (std::size_t k = 0; k < items.size(); ++k) {
    Handle<GameObject> view = Engine::Current().Instantiate(*view_template, parent.Get());
    view->SetActive(true);
    // Views are placed by index from the parent's origin: with a gap of (0, 140, 0) the third
    // view, k = 2, sits at y = 280. A null entry in the list would still take up its slot.
    view->Transform().SetLocalPosition(gap * static_cast<float>(k));
    view->Transform().SetLocalScale(scale);
    Handle<EquipItem> item = view->GetComponent<EquipItem>();
    if (!item) continue;
    item->Setup(items[k], eItemShowType::OnlyShow);
    item->SetOnChoosed(OnChoosed::Keyed([](Ref<ItemBase> chosen) {
      if (Ref<ShowItemDetailDlg> dialog = ShowItemDetailDlg::Instance()) dialog->ShowUp(std::move(chosen));
    }));
  }
  if (FindQuietly<Utils>()) Utils::RefreshScrollView(parent, 0);
}

// Whole seconds until the area's next update, floored at 0: a timestamp of 1000 read at time 1005
// gives 0, not -5.
int64_t SecondsLeft(const AreaData& area) {
  Handle<DataControl> data = FindQuietly<DataControl>();
  const int64_t now = data ? data->GetCurrentTime() : 0;
  return std::max<int64_t>(area._next_update_timestamp.Value - now, 0);
}

}  // namespace

// _area is not registered here because it is run-time state that Setup assigns.
void AreaItem::Describe(Type<AreaItem>& type) {
  type.Base<Component>()
      .Field("_name_lb", &AreaItem::_name_lb)
      .Field("_area_reward_item_obj", &AreaItem::_area_reward_item_obj)
      .Field("_area_reward_item_p", &AreaItem::_area_reward_item_p)
      .Method("OnClicked", &AreaItem::OnClicked)
      .Method("OnClickGet", &AreaItem::OnClickGet);
}

// A null area is accepted and blanks the widget: the name becomes empty and the reward views are
// cleared.
void AreaItem::Setup(Ref<AreaData> area) {
  _area = std::move(area);
  if (_name_lb) _name_lb->SetText(_area ? _area->GetName() : std::string());
  ShowItemViews(_area_reward_item_p, _area_reward_item_obj, _area ? _area->_items : std::vector<Ref<ItemBase>>(),
                Vector3(0, kRewardGap, 0));
}

void AreaItem::OnClicked() {
  if (!_area) return;
  if (Ref<AreaDlg> dialog = AreaDlg::Instance()) dialog->ShowUp(_area->_id);
}

void AreaItem::OnClickGet() {
  if (!_area) return;
  // With nothing accumulated the player gets a tip and no request is sent.
  if (_area->_items.empty()) {
    map_links::ShowTip("tip_no_items_to_get");
    return;
  }
  // The reply's item list is ignored here; this widget does not refresh itself after the request.
  map_requests::TakeAreaProfit(_area->_id, map_requests::OnItems::Keyed([](std::vector<Ref<ItemBase>>) {}));
}

void AreaPointItem::Describe(Type<AreaPointItem>& type) {
  type.Base<Component>()
      .Field("_name_lb", &AreaPointItem::_name_lb)
      .Field("_zhushou_unit_head", &AreaPointItem::_zhushou_unit_head)
      .Field("_zhushou_unit_head_icon", &AreaPointItem::_zhushou_unit_head_icon)
      .Field("_zhushou_empty", &AreaPointItem::_zhushou_empty)
      .Field("_produce_items_p", &AreaPointItem::_produce_items_p)
      .Field("_produce_item_obj", &AreaPointItem::_produce_item_obj)
      .Field("_lvup_btn", &AreaPointItem::_lvup_btn)
      .Field("_lv_full_tip", &AreaPointItem::_lv_full_tip)
      .Method("OnClicked", &AreaPointItem::OnClicked)
      .Method("OnClickZhuShou", &AreaPointItem::OnClickZhuShou)
      .Method("OnClickLvUp", &AreaPointItem::OnClickLvUp);
}

// Binds the point and redraws name, produce and assistant. A null point returns early and leaves
// the widgets as they were, though _area_point is already null, so GetZhuShouUnit and OnClickLvUp
// then do nothing.
void AreaPointItem::Setup(Ref<AreaPointData> area_point) {
  _area_point = std::move(area_point);
  if (!_area_point) return;
  const int32_t id = _area_point->_id;
  const GlobalAreaPointTable& points = GlobalAreaPointTable::Instance();
  // Rows are keyed by id and level together, so the name can differ from level to level.
  Ref<AreaPointDataStatic> row = points.SeekData(id, _area_point->_lv);
  if (_name_lb) _name_lb->SetText(row ? row->name : std::string());

  Handle<TimeRewardManager> rewards = FindQuietly<TimeRewardManager>();
  ShowItemViews(_produce_items_p, _produce_item_obj,
                rewards ? rewards->SummaryUnitMatsForAreaPoint(id) : std::vector<Ref<ItemBase>>(),
                Vector3(kProduceGap, 0, 0));

  // The section is the parent of the head object; switching the parent hides or shows the head
  // together with whatever else sits under it.
  Handle<Transform> section = _zhushou_unit_head ? _zhushou_unit_head->Transform().Parent() : Handle<Transform>();
  // This one point has no assistant, so its section is hidden and the method ends before the hero
  // lookup.
  if (id == GlobalAreaPointTable::ShenNvXiangId) {
    if (section) section->Object().SetActive(false);
    if (_lvup_btn) _lvup_btn->SetActive(false);
    // The top level is recognised by the absence of a next row: at level 3 the tip shows if the
    // table has no row for level 4.
    if (_lv_full_tip) _lv_full_tip->SetActive(!points.SeekData(id, _area_point->_lv + 1));
    return;
  }
  // Switched on again explicitly, since the same widget may have shown the point without an
  // assistant before.
  if (section) section->Object().SetActive(true);
  if (_lvup_btn) _lvup_btn->SetActive(false);
  if (_lv_full_tip) _lv_full_tip->SetActive(false);
  Handle<UnitControl> assistant = GetZhuShouUnit();
  if (_zhushou_unit_head) _zhushou_unit_head->SetActive(static_cast<bool>(assistant));
  if (_zhushou_empty) _zhushou_empty->SetActive(!assistant);
  if (!assistant || !_zhushou_unit_head_icon) return;
  // _data needs no check here because GetZhuShouUnit returns only heroes whose _data is set.
  const int32_t unit_id = assistant->_data->_id;
  Ref<UnitDataStatic> unit_row = GlobalUnit::Instance().SeekData(unit_id);
  // A missing row is logged and the picture is set to null, so the head of an earlier assistant
  // does not stay.
  if (!unit_row) LogError("can not find UnitDataStatic for id: " + std::to_string(unit_id));
  _zhushou_unit_head_icon->SetPicture(unit_row ? unit_row->GetHeadIcon(0) : nullptr);
}

// Scans the player's heroes for the first one whose data names this point as its post. Nothing is
// cached, so each call sees the current assignment; an empty handle means the post is vacant.
Handle<UnitControl> AreaPointItem::GetZhuShouUnit() const {
  if (!_area_point) return {};
  Handle<DataControl> data = FindQuietly<DataControl>();
  if (!data) return {};
  for (const Handle<UnitControl>& hero : data->GetHeros()) {
    if (hero && hero->_data && hero->_data->_area_point_id == _area_point->_id) return hero;
  }
  return {};
}

// The owner's callback receives the widget itself and can read the point through GetData.
void AreaPointItem::OnClicked() {
  if (_on_choosed) _on_choosed(Handle<AreaPointItem>(this));
}

void AreaPointItem::OnClickZhuShou() {
  if (_on_click_zhushou) _on_click_zhushou(Handle<AreaPointItem>(this));
}

void AreaPointItem::OnClickLvUp() {
  if (!_area_point) return;
  if (Ref<LingQuanLvUpDlg> dialog = LingQuanLvUpDlg::Instance()) dialog->ShowUp(_area_point->_id, _area_point->_lv);
}

void AreaProfitCountDownShow::TypeTransformPair::Describe(Type<TypeTransformPair>& type) {
  type.Field("_type", &TypeTransformPair::_type)
      .Field("_p", &TypeTransformPair::_p)
      .Field("_count_lb", &TypeTransformPair::_count_lb);
}

void AreaProfitCountDownShow::Describe(Type<AreaProfitCountDownShow>& type) {
  type.Base<Component>()
      .Field("_progress_display", &AreaProfitCountDownShow::_progress_display)
      .Field("_add_tip_obj", &AreaProfitCountDownShow::_add_tip_obj)
      .Field("_get_profit_p", &AreaProfitCountDownShow::_get_profit_p);
}

// An unknown area or a null one has a maximum of 0. Callers compare count >= maximum, so such an
// area counts as full.
int32_t AreaProfitCountDownShow::GetAreaMaxCount(const Ref<AreaData>& area) {
  if (!area) return 0;
  Ref<AreaDataStatic> row = GlobalAreaTable::Instance().SeekData(area->_id);
  return row ? row->max : 0;
}

int32_t AreaProfitCountDownShow::GetAreaCurCount(const Ref<AreaData>& area) { return area ? area->_count : 0; }

// With 30 seconds left at the last sync, 0.5 elapsed since and 60 per unit, the fill is 1 - 29.5 /
// 60, about 0.51. The guard prevents a division by zero; the result itself is not clamped.
float AreaProfitCountDownShow::CountDownFill(double seconds_left, double elapsed, double unit_time) {
  return unit_time <= 0 ? 0.0f : static_cast<float>(1.0 - (seconds_left - elapsed) / unit_time);
}

void AreaProfitCountDownShow::ShowProfit(const std::vector<Ref<ItemBase>>& cur_items,
                                         const std::vector<Ref<ItemBase>>& added_items) {
  ShowGains(added_items);
  ShowAmounts(cur_items);
}

// Puts one "+count" tip under the slot that matches each gained item. Items without a matching
// slot show nothing.
void AreaProfitCountDownShow::ShowGains(const std::vector<Ref<ItemBase>>& added_items) {
  if (!_add_tip_obj) return;
  for (const Ref<ItemBase>& item : added_items) {
    if (!item) continue;
    for (const TypeTransformPair& pair : _get_profit_p) {
      if (pair._type != static_cast<int32_t>(item->_type) || !pair._p) continue;
      Handle<GameObject> tip = GetEngine().Instantiate(*_add_tip_obj, &*pair._p);
      if (Handle<Label> label = tip->GetComponent<Label>()) label->SetText("+" + std::to_string(item->_count));
      // One tip per item, even if several slots share its type.
      break;
    }
  }
}

// Writes each slot's stock followed by a suffix: the gain per unit of time while there is room, or
// the "full" text once the area has reached its maximum. A per-unit count of 2 gives the suffix
// "+2".
void AreaProfitCountDownShow::ShowAmounts(const std::vector<Ref<ItemBase>>& cur_items) {
  Handle<TimeRewardManager> rewards = FindQuietly<TimeRewardManager>();
  const std::vector<Ref<ItemBase>> per_unit =
      _area && rewards ? rewards->SummaryUnitMatsForArea(_area->_id) : std::vector<Ref<ItemBase>>();
  const bool full = GetAreaCurCount(_area) >= GetAreaMaxCount(_area);
  for (const TypeTransformPair& pair : _get_profit_p) {
    if (!pair._count_lb) continue;
    std::string text = Utils::GetNumberStr(CountOfType(cur_items, pair._type), 2);
    if (!full) {
      text += "[bbe2f0]+" + std::to_string(CountOfType(per_unit, pair._type));
    } else {
      text += "[00ff00]" + LocalizationService::Get("ui_area_accumulate_full");
    }
    pair._count_lb->SetText(text);
  }
}

// The area is stored first because ShowAmounts and the routine read it. The running routine is
// stopped before the full check, so it cannot overwrite the full bar, and two routines never drive
// the bar at once.
void AreaProfitCountDownShow::StartCountDown(Ref<AreaData> area) {
  _area = std::move(area);
  ShowAmounts(_area ? _area->_items : std::vector<Ref<ItemBase>>());
  _count_down.Stop();
  if (GetAreaCurCount(_area) >= GetAreaMaxCount(_area)) {
    if (_progress_display) _progress_display->SetFillAmount(1);
    return;
  }
  _count_down = StartRoutine(UpdateCountDownAsync(Handle<AreaProfitCountDownShow>(this)));
}

void AreaProfitCountDownShow::StopCountDown() {
  // Clearing the area also makes the routine's loop condition false.
  _area = nullptr;
  _count_down.Stop();
}

// Static, with the handle passed by value, so the coroutine frame holds its own handle instead of
// a bare this pointer. The loop tests the handle and the area again after every suspension, before
// touching either.
Routine AreaProfitCountDownShow::UpdateCountDownAsync(Handle<AreaProfitCountDownShow> self) {
  Ref<AreaDataStatic> row = self->_area ? GlobalAreaTable::Instance().SeekData(self->_area->_id) : nullptr;
  if (!row || row->unit_time <= 0) {
    if (self->_progress_display) self->_progress_display->SetFillAmount(0);
    co_return;
  }
  // Read once per run; another area comes in through StartCountDown, which starts a new routine.
  const double unit_time = row->unit_time;
  double left = static_cast<double>(SecondsLeft(*self->_area));
  double elapsed = 0;
  while (self && self->_area) {
    if (self->_progress_display) self->_progress_display->SetFillAmount(CountDownFill(left, elapsed, unit_time));
    // Unscaled time keeps the bar moving at real speed whatever the game's time scale is.
    elapsed += Engine::Current().Time().UnscaledDeltaTime();
    if (elapsed > kResyncSeconds) {
      // The fresh value already contains the time that has passed, so elapsed must return to 0 or
      // that second would be counted twice.
      left = static_cast<double>(SecondsLeft(*self->_area));
      elapsed = 0;
    }
    co_await NextFrame();
  }
}

}  // namespace brevink

BREVINK_TYPE(brevink::AreaItem)
BREVINK_TYPE(brevink::AreaPointItem)
BREVINK_TYPE(brevink::AreaProfitCountDownShow::TypeTransformPair)
BREVINK_TYPE(brevink::AreaProfitCountDownShow)
