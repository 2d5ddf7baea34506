/*
 * Turns the server's area texts into lists of areas and points, polls for areas whose next turn
 * has passed, and works out yields for points and whole areas. LoadAreas replaces both lists,
 * while UpdateAreas and UpdateAreaPoints merge into them; all three then refresh the map and the
 * dialogs. Update drives CheckAreaData on a timer, and the reply callback shows what the area
 * gained since the request. A point doesn't store its area: that link comes from the table row
 * found by the point's id and level, so most lookups here go through that table.
 */
#include "game/progression/time_reward_manager.hpp"

#include "game/items/item_base.hpp"
#include "platform/engine/game_object.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "game/items/mat.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/progression/shenbao_manager.hpp"
#include "game/quests/player_links.hpp"
#include "game/tables/items/area_tables.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/ui/dialogs/all_dialogs.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void AreaData::Describe(Type<AreaData>& type) {
  type.Field("_id", &AreaData::_id)
      .Field("_items", &AreaData::_items)
      .Field("_count", &AreaData::_count)
      .Field("_is_waiting_update_response", &AreaData::_is_waiting_update_response)
      .Method("GetName", &AreaData::GetName);
}

void AreaPointData::Describe(Type<AreaPointData>& type) {
  type.Field("_id", &AreaPointData::_id).Field("_lv", &AreaPointData::_lv);
}

void TimeRewardManager::Describe(Type<TimeRewardManager>& type) {
  using M = TimeRewardManager;
  // The summary method is overloaded, so its bare address would be ambiguous; the cast picks the
  // one-argument form for registration.
  type.Base<Component>()
      .Field("_check_area_data_interval", &M::_check_area_data_interval)
      .Field("_shennvxiang_ui_btns", &M::_shennvxiang_ui_btns)
      .Method("FindArea", &M::FindArea)
      .Method("FindAreaPoint", &M::FindAreaPoint)
      .Method("FindChildAreaPoint", &M::FindChildAreaPoint)
      .Method("FindParentArea", &M::FindParentArea)
      .Method("FindParentAreaId", &M::FindParentAreaId)
      .Method("GetAreaPointName", &M::GetAreaPointName)
      .Method("GetAllArea", &M::GetAllArea)
      .Method("GetAllAreaPoint", &M::GetAllAreaPoint)
      .Method("SummaryUnitMatsForAreaPoint",
              static_cast<std::vector<Ref<ItemBase>> (M::*)(int32_t)>(&M::SummaryUnitMatsForAreaPoint))
      .Method("SummaryUnitMatsForArea", &M::SummaryUnitMatsForArea);
}
BREVINK_TYPE(TimeRewardManager)

}  // namespace brevink

namespace brevink {

namespace {

// Holding this area is what shows the statue buttons: AddArea switches them on and OnResetModule
// switches them off.
constexpr int32_t kShenNvXiangArea = 1;
constexpr float kPercent = 100;

// Runs the call only when the dialog has an instance, so replies can arrive with it closed. The
// local reference holds the dialog for the length of the call.
template <class D, class F>
void TellDialog(F call) {
  if (Ref<D> dlg = D::Instance()) call(*dlg);
}

struct AreaRecord {
  int32_t id = 0;
  UnixTimeStamp next_update;
  std::vector<Ref<ItemBase>> items;
  std::vector<Ref<AreaPointData>> points;
  int32_t count = 0;
};

// Reads one area as "id_seconds_items_points_count". A record without exactly five fields is
// rejected whole, and both callers skip it and go on with the next, so one bad record doesn't lose
// the rest. An underscore inside a field would change the field count and drop the area.
std::optional<AreaRecord> ParseArea(std::string_view text) {
  std::vector<std::string> fields = Split(text, '_');
  if (fields.size() != 5) return std::nullopt;
  AreaRecord record;
  record.id = TolerantInt(fields[0]);
  int64_t seconds = 0;
  TryParseInt64(fields[1], seconds);
  record.next_update = UnixTimeStamp(seconds);
  record.items = ItemBase::LoadItemList(std::string_view(fields[2]), '|');
  record.points = AreaPointData::LoadItems(fields[3], '|');
  record.count = TolerantInt(fields[4]);
  return record;
}

// Identity of a stack: type, level and unique id. The count is left out on purpose, because
// callers use a match to add or subtract counts.
bool SameItem(const ItemBase& a, const ItemBase& b) {
  return a._type == b._type && a._level == b._level && a._uni_id == b._uni_id;
}

// Makes a separate item with the same identity and its own count, so that yields and gains can be
// changed without touching table rows or the items an area holds.
Ref<ItemBase> NewMat(const ItemBase& like, int32_t count) {
  return Ref<ItemBase>(MakeRef<Mat>(like._type, like._level, like._uni_id, count));
}

}  // namespace

std::string AreaData::GetName() const {
  Ref<AreaDataStatic> row = GlobalAreaTable::Instance().SeekData(_id);
  return row ? row->name : std::string();
}

Ref<AreaPointData> AreaPointData::Load(std::string_view s) {
  if (s.empty()) return nullptr;
  std::vector<std::string> parts = Split(s, '^');
  if (parts.size() != 2) return nullptr;
  auto point = MakeRef<AreaPointData>();
  point->_id = TolerantInt(parts[0]);
  point->_lv = TolerantInt(parts[1]);
  return point;
}

// Entries that Load refuses are left out, so the result holds no null and callers may use its
// points unchecked. For example, "12^2|13|14^1" gives point 12 at level 2 and point 14 at level 1.
std::vector<Ref<AreaPointData>> AreaPointData::LoadItems(std::string_view s, char separator) {
  std::vector<Ref<AreaPointData>> points;
  if (s.empty()) return points;
  for (const std::string& item : Split(s, separator)) {
    if (Ref<AreaPointData> point = Load(item)) points.push_back(point);
  }
  return points;
}

// Appends without looking for the id, so the caller must make sure it isn't held yet: LoadAreas
// empties the list first, and the two update methods call FindArea. With a duplicate, FindArea
// would return just the earlier entry.
Ref<AreaData> TimeRewardManager::AddArea(int32_t id, UnixTimeStamp next_update, std::vector<Ref<ItemBase>> items,
                                         int32_t count) {
  auto area = MakeRef<AreaData>();
  area->_id = id;
  area->_next_update_timestamp = next_update;
  area->_items = std::move(items);
  area->_count = count;
  _areas.push_back(area);
  if (id == kShenNvXiangArea) ShowShenNvXiangButtons(true);
  TellDialog<AreaDlg>([](AreaDlg& dlg) { dlg.RefreshDailyReward(); });
  return area;
}

void TimeRewardManager::ShowShenNvXiangButtons(bool show) {
  for (const Handle<GameObject>& button : _shennvxiang_ui_btns) {
    if (button) button->SetActive(show);
  }
}

// Replaces everything held. The old AreaData objects leave the list here, so a poll still waiting
// on one of them finds its weak reference empty unless something else keeps the object alive.
void TimeRewardManager::LoadAreas(std::string vs) {
  _areas.clear();
  _points.clear();
  for (const std::string& text : Split(vs, ',')) {
    if (text.empty()) continue;
    std::optional<AreaRecord> record = ParseArea(text);
    if (!record) continue;
    AddArea(record->id, record->next_update, std::move(record->items), record->count);
    for (const Ref<AreaPointData>& point : record->points) _points.push_back(point);
  }
  RefreshMapTimeReward();
  TellDialog<AreasDlg>([](AreasDlg& dlg) { dlg.Refresh(); });
}

void TimeRewardManager::UpdateAreas(std::string vs) {
  for (const std::string& text : Split(vs, ',')) {
    if (text.empty()) continue;
    std::optional<AreaRecord> record = ParseArea(text);
    if (!record) continue;
    if (Ref<AreaData> area = FindArea(record->id)) {
      // The whole item list is replaced instead of having its counts edited. CheckAreaData keeps
      // the old item references to compare with, and editing them in place would make the gain
      // come out empty.
      area->_items = std::move(record->items);
      area->_next_update_timestamp = record->next_update;
      area->_count = record->count;
      area->_is_waiting_update_response = false;
    } else {
      AddArea(record->id, record->next_update, std::move(record->items), record->count);
    }
    for (const Ref<AreaPointData>& point : record->points) {
      // A point already held keeps its level here; level changes come in through UpdateAreaPoints.
      if (!FindAreaPoint(point->_id)) _points.push_back(point);
    }
  }
  RefreshMapTimeReward();
  TellDialog<AreaDlg>([](AreaDlg& dlg) { dlg.Refresh(); });
  TellDialog<AreasDlg>([](AreasDlg& dlg) { dlg.Refresh(); });
}

// Reads entries of the form "area^point^level", so "1^12^3" puts point 12 at level 3 and makes
// sure area 1 exists. Entries without exactly three parts are skipped.
void TimeRewardManager::UpdateAreaPoints(std::string vs) {
  for (const std::string& text : Split(vs, ',')) {
    if (text.empty()) continue;
    std::vector<std::string> parts = Split(text, '^');
    if (parts.size() != 3) continue;
    const int32_t area_id = TolerantInt(parts[0]);
    const int32_t point_id = TolerantInt(parts[1]);
    const int32_t level = TolerantInt(parts[2]);
    if (Ref<AreaPointData> point = FindAreaPoint(point_id)) {
      point->_lv = level;
    } else {
      auto made = MakeRef<AreaPointData>();
      made->_id = point_id;
      made->_lv = level;
      _points.push_back(made);
    }
    if (!FindArea(area_id)) {
      Ref<AreaDataStatic> row = GlobalAreaTable::Instance().SeekData(area_id);
      // This text carries no turn time, so a new area's first turn is reckoned from now: at time
      // 1000 with a unit time of 600 it falls due after 1600. Without a table row the time is 0,
      // which CheckAreaData treats as already past once the clock is above zero.
      const UnixTimeStamp next = row ? UnixTimeStamp(player_links::CurrentTime() + row->unit_time) : UnixTimeStamp(0);
      AddArea(area_id, next, {}, 0);
    }
  }
  RefreshMapTimeReward();
  TellDialog<AreaDlg>([](AreaDlg& dlg) { dlg.Refresh(); });
  TellDialog<AreaPointDlg>([](AreaPointDlg& dlg) { dlg.Refresh(); });
}

Ref<AreaData> TimeRewardManager::FindArea(int32_t id) const {
  for (const Ref<AreaData>& area : _areas) {
    if (area->_id == id) return area;
  }
  return nullptr;
}

Ref<AreaPointData> TimeRewardManager::FindAreaPoint(int32_t id) const {
  for (const Ref<AreaPointData>& point : _points) {
    if (point->_id == id) return point;
  }
  return nullptr;
}

// Matches through the table row for the point's current level. A point whose id and level have no
// row belongs to no area here and adds nothing to the area's yield.
std::vector<Ref<AreaPointData>> TimeRewardManager::FindChildAreaPoint(int32_t area_id) const {
  std::vector<Ref<AreaPointData>> children;
  for (const Ref<AreaPointData>& point : _points) {
    Ref<AreaPointDataStatic> row = GlobalAreaPointTable::Instance().SeekData(point->_id, point->_lv);
    if (row && row->area_id == area_id) children.push_back(point);
  }
  return children;
}

Ref<AreaData> TimeRewardManager::FindParentArea(int32_t area_point_id) const {
  Ref<AreaPointData> point = FindAreaPoint(area_point_id);
  if (!point) return nullptr;
  Ref<AreaPointDataStatic> row = GlobalAreaPointTable::Instance().SeekData(point->_id, point->_lv);
  return row ? FindArea(row->area_id) : nullptr;
}

// Returns 0 when the point isn't held, its row is missing or the area itself isn't held, so 0 must
// not be used as a real area id.
int32_t TimeRewardManager::FindParentAreaId(int32_t area_point_id) const {
  Ref<AreaData> area = FindParentArea(area_point_id);
  return area ? area->_id : 0;
}

std::string TimeRewardManager::GetAreaPointName(int32_t area_point_id) const {
  Ref<AreaPointData> point = FindAreaPoint(area_point_id);
  Ref<AreaPointDataStatic> row = point ? GlobalAreaPointTable::Instance().SeekData(point->_id, point->_lv) : nullptr;
  return row ? row->name : std::string();
}

int32_t TimeRewardManager::CalculateAdditionalProduceByZhuShou(
    int32_t base_value, const std::vector<Ref<AreaPointZhuShouGradeData>>& grades, const Handle<UnitControl>& zhushou) {
  if (!zhushou || grades.empty()) return 0;
  // The first grade decides which of the assistant's values is measured, so all grades in one list
  // are taken to share the same requirement.
  const int32_t value = WuXingRequire::GetValueFromUnit(zhushou, grades.front()->_require_type);
  Ref<AreaPointZhuShouGradeData> grade = AreaPointZhuShouGradeData::LocateGrade(grades, value);
  if (!grade) return 0;
  // Gives only the extra amount, not the total: a base of 40 with 25 percent yields 10, and the
  // caller adds it to the base.
  const float bonus = static_cast<float>(base_value) * static_cast<float>(grade->_add_percent) / kPercent;
  return FloatToInt(bonus);
}

int32_t TimeRewardManager::ApplyShenNvXiang(int32_t count, int32_t value) {
  // The factor is formed first and then multiplied, all in float. Reordering the steps or using
  // double could shift a result that lies near a whole number. A count of 200 with a value of 50
  // gives 1.5 and then 300.
  const float scale = static_cast<float>(value) / kPercent + 1.0f;
  const float scaled = scale * static_cast<float>(count);
  return FloatToInt(scaled);
}

// The optional bonus list runs parallel to the returned items, one entry per product, with 0 where
// there is no bonus. It is cleared before the early return, so a reused list never keeps old
// entries.
std::vector<Ref<ItemBase>> TimeRewardManager::SummaryUnitMatsForAreaPoint(int32_t area_point_id,
                                                                          std::vector<int32_t>* addition_counts) {
  if (addition_counts) addition_counts->clear();
  Ref<AreaPointData> point = FindAreaPoint(area_point_id);
  Ref<AreaPointDataStatic> row = point ? GlobalAreaPointTable::Instance().SeekData(point->_id, point->_lv) : nullptr;
  if (!row) return {};
  Handle<UnitControl> assistant;
  // The first hero assigned to the point is its assistant; later matches are not considered, so
  // bonuses of several heroes don't add up.
  for (const Handle<UnitControl>& hero : player_links::Heroes()) {
    if (hero && hero->_data->_area_point_id == area_point_id) {
      assistant = hero;
      break;
    }
  }
  std::vector<Ref<ItemBase>> yields;
  for (const Ref<ItemBase>& product : row->Produce()) {
    const int32_t bonus = CalculateAdditionalProduceByZhuShou(product->_count, row->ZhuShou(), assistant);
    if (addition_counts) addition_counts->push_back(bonus);
    yields.push_back(NewMat(*product, product->_count + bonus));
  }
  return yields;
}

std::vector<Ref<ItemBase>> TimeRewardManager::SummaryUnitMatsForAreaPoint(int32_t area_point_id) {
  return SummaryUnitMatsForAreaPoint(area_point_id, nullptr);
}

std::vector<Ref<ItemBase>> TimeRewardManager::SummaryUnitMatsForArea(int32_t area_id) {
  std::vector<Ref<ItemBase>> merged;
  if (!FindArea(area_id)) return merged;
  for (const Ref<AreaPointData>& point : FindChildAreaPoint(area_id)) {
    for (const Ref<ItemBase>& item : SummaryUnitMatsForAreaPoint(point->_id)) {
      auto same =
          std::find_if(merged.begin(), merged.end(), [&](const Ref<ItemBase>& m) { return SameItem(*m, *item); });
      // Equal stacks from different points are summed into the merged list's own item, which keeps
      // the per-point results unchanged.
      if (same != merged.end()) {
        (*same)->_count += item->_count;
      } else {
        merged.push_back(NewMat(*item, item->_count));
      }
    }
  }
  Handle<ShenBaoManager> treasures = Engine::Current().FindObjectOfType<ShenBaoManager>();
  const int32_t value =
      treasures ? treasures->GetShenBaoValue(static_cast<int32_t>(eShenBaoType::YaoGuangShenNvXiang)) : 0;
  // The percentage is applied after merging, so conversion to a whole number happens once per
  // stack. Points giving 30 and 10 of one material make 40, and a value of 50 raises that to 60.
  if (value > 0) {
    for (const Ref<ItemBase>& item : merged) item->_count = ApplyShenNvXiang(item->_count, value);
  }
  return merged;
}

std::vector<Ref<ItemBase>> TimeRewardManager::CalculateAddedProfit(const std::vector<Ref<ItemBase>>& old_items,
                                                                   const std::vector<Ref<ItemBase>>& new_items) {
  std::vector<Ref<ItemBase>> added;
  for (const Ref<ItemBase>& item : new_items) {
    auto old =
        std::find_if(old_items.begin(), old_items.end(), [&](const Ref<ItemBase>& o) { return SameItem(*o, *item); });
    // Reports gains only: 5 before and 8 now gives 3, a new stack counts in full, and stacks that
    // shrank, stayed equal or vanished are left out.
    if (old == old_items.end()) {
      added.push_back(NewMat(*item, item->_count));
    } else if (item->_count > (*old)->_count) {
      added.push_back(NewMat(*item, item->_count - (*old)->_count));
    }
  }
  return added;
}

void TimeRewardManager::RefreshMapTimeReward() {
  if (_points.empty()) return;
  // Areas load before the map exists, and in scenes without one.
  Handle<GlobalMapControl> map = Engine::Current().FindObjectOfType<GlobalMapControl>();
  if (!map) return;
  // Walks a copy of the list, so that the loop stays valid even if a state change leads back to
  // code that alters _points.
  for (const Ref<AreaPointData>& point : std::vector(_points)) {
    if (Handle<TimeRewardDefine> reward = map->FindTimeRewardByAreaPointId(point->_id))
      reward->SetState(eMapAssetState::Actived, true);
  }
}

void TimeRewardManager::Update() {
  // The frame that uses up the remaining time still returns; the check runs on the following one.
  // As the countdown starts at 0, the first update checks at once.
  if (_check_area_data_cd > 0) {
    _check_area_data_cd -= GetEngine().Time().UnscaledDeltaTime();
    return;
  }
  // The interval is held to at least 1, whatever the field is set to. It restarts before the
  // channel test, so a closed channel is tried again after a full interval and not on the next
  // frame.
  _check_area_data_cd = std::max(_check_area_data_interval, 1.0f);
  if (player_links::IsChannelOpen()) CheckAreaData();
}

void TimeRewardManager::CheckAreaData() {
  const int64_t now = player_links::CurrentTime();
  for (const Ref<AreaData>& area : _areas) {
    // An area is due strictly after its time: with 1000 stored, 1000 is skipped and 1001 is
    // polled. The waiting flag prevents a second request while one is pending, so it must be set
    // before the request goes out.
    if (area->_is_waiting_update_response || now - area->_next_update_timestamp.Value <= 0) continue;
    area->_is_waiting_update_response = true;
    std::vector<Ref<ItemBase>> before = area->CloneItems();
    // The reply may come after a load or reset has dropped the area. The weak reference lets the
    // callback notice that and stop, instead of keeping the old area alive and showing its profit.
    WeakRef<AreaData> weak(area);
    player_links::GetAreaData(area->_id, Delegate<void(int32_t)>::Keyed([weak, before](int32_t) {
                                Ref<AreaData> polled = weak.Lock();
                                if (!polled) return;
                                polled->_is_waiting_update_response = false;
                                std::vector<Ref<ItemBase>> added = CalculateAddedProfit(before, polled->_items);
                                if (Ref<AreaDlg> dlg = AreaDlg::Instance()) dlg->ShowProfit(polled->_items, added);
                              }));
  }
}

// Empties both lists and hides the statue buttons, which stay hidden until AddArea receives their
// area again.
void TimeRewardManager::OnResetModule() {
  _areas.clear();
  _points.clear();
  ShowShenNvXiangButtons(false);
}

}  // namespace brevink
