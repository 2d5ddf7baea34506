/*
 * Keeps the player's map states in four record lists and mirrors them as cells on the talisman
 * bar. Server texts feed the timed list, the equipment bag feeds the count list, and the account's
 * tallies feed the daily limits, from which the multi-element list is derived. Cells are found by
 * id alone, so an id must not repeat across the lists. A cell shares the record it shows, so a
 * record has to be changed in place while its cell exists. Update redraws the timed cells and asks
 * the server for fresh state once a talisman has expired.
 */
#include "game/progression/fulu_manager.hpp"

#include "game/progression/fulu_items.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "game/core/utils.hpp"
#include "game/items/fulu_property.hpp"
#include "game/items/item_base.hpp"
#include "game/player/data_control.hpp"
#include "game/quests/player_links.hpp"
#include "game/tables/items/fulu_tables.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/dialogs/map.hpp"
#include "platform/base/number.hpp"
#include "platform/base/ordered_map.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/tween/tweens.hpp"

namespace brevink {

namespace {

constexpr int32_t kTuMoLing = static_cast<int32_t>(eMapState::MC_TuMoLing);
// RefreshDailyLimit tests ids against this range, so the single-element states must lie between
// these two values with no other state among them.
constexpr int32_t kFirstSingleLingQi = static_cast<int32_t>(eMapState::DL_JinLingQi);
constexpr int32_t kLastSingleLingQi = static_cast<int32_t>(eMapState::DL_TuLingQi);

/// The multi-element talismans group the five spirit-energy limits, ids 201..205, in element order.
constexpr std::pair<eUnitWuXingType, int32_t> kLingQiLimits[] = {{eUnitWuXingType::Jin, 201},
                                                                 {eUnitWuXingType::Mu, 202},
                                                                 {eUnitWuXingType::Shui, 203},
                                                                 {eUnitWuXingType::Huo, 204},
                                                                 {eUnitWuXingType::Tu, 205}};

}  // namespace

void FuLuManager::Start() { DestroyBarChildren(); }

void FuLuManager::DestroyBarChildren() {
  if (_fulu_items_p) Utils::ClearChildren(*_fulu_items_p);
}

void FuLuManager::LoadFuLus(std::vector<std::string> action_vs) {
  // Old cells must go before the new records come: AddOrRefreshFuLuItem would only redraw a cell
  // with the same id, and that cell would still hold the old record. Cells of the other three
  // lists stay.
  for (const Ref<FuLuData>& fulu : std::vector(_fulus)) RemoveFuLuItem(fulu->_id);
  _fulus.clear();
  for (const std::string& v : action_vs) {
    Ref<FuLuData> fulu = FuLuData::Load(v);
    if (!fulu) continue;
    _fulus.push_back(fulu);
    AddOrRefreshFuLuItem(fulu);
  }
  RefreshFinalValues();
  // Update does no periodic work until this is set.
  _is_fulu_data_loaded = true;
}

void FuLuManager::UpdateFuLu(std::vector<std::string> action_vs) {
  for (const std::string& v : action_vs) {
    Ref<FuLuData> parsed = FuLuData::Load(v);
    if (!parsed) continue;
    Ref<FuLuData> held = FindFuLu(parsed->_id);
    if (held) {
      // The bar cell holds this same record, so changing it in place is what lets the refresh
      // below show the new values. Held ids that the texts do not mention are left alone.
      held->Update(*parsed);
    } else {
      _fulus.push_back(parsed);
      held = parsed;
    }
    AddOrRefreshFuLuItem(held);
  }
  RefreshFinalValues();
}

void FuLuManager::RemoveFuLu(std::string action_v) {
  if (action_v.empty()) return;
  int32_t id = 0;
  TryParseInt32(action_v, id);
  const int32_t index = FindIndex(_fulus, id);
  if (index < 0) return;
  _fulus.erase(_fulus.begin() + index);
  RemoveFuLuItem(id);
  // Losing the best talisman of a group can bring a lower one into effect, so the values are
  // rebuilt.
  RefreshFinalValues();
}

void FuLuManager::RefreshFinalValues() {
  // Of several talismans in one group, the one with the highest id counts: if ids 11 and 12 share
  // a group, 12 is used and 11 adds nothing.
  OrderedMap<int32_t, Ref<FuLuData>> best_of_group;
  for (const Ref<FuLuData>& fulu : _fulus) {
    const int32_t group = FuLuDataStatic::GetGroupType(fulu->_id);
    if (Ref<FuLuData>* best = best_of_group.Find(group)) {
      if (fulu->_id > (*best)->_id) *best = fulu;
    } else {
      best_of_group.Set(group, fulu);
    }
  }
  // Starts from default values, so the effect of a removed talisman disappears instead of
  // lingering.
  FuLuFinalValues values;
  for (const auto& [group, fulu] : best_of_group) {
    Ref<FuLuDataStatic> row = GlobalFuLuTable::Instance().SeekData(fulu->_id);
    // Only a row's first attribute is looked at, and it counts only when it adds map speed.
    if (!row || row->Attr().empty()) continue;
    const Ref<FuLuProperty>& first = row->Attr().front();
    if (first->_type != eFuLuPropertyType::AddMapSpeed) continue;
    if (Ref<FuLuPropertyStatic> kind = GlobalFuLuPropertyTable::Instance().SeekData(first->_type)) {
      values._add_map_speed = kind->GetValue(first->_level);
    }
  }
  _final_values = values;
}

// Walks the ids upward from id + 1 until the group changes, so it relies on a group's ids being
// consecutive. The results come lowest id first and leave out id itself.
std::vector<Ref<FuLuData>> FuLuManager::FindHighLevelFuLu(int32_t id) const {
  std::vector<Ref<FuLuData>> higher;
  const int32_t group = FuLuDataStatic::GetGroupType(id);
  for (int32_t next = id + 1; FuLuDataStatic::GetGroupType(next) == group; ++next) {
    if (Ref<FuLuData> held = FindFuLu(next)) higher.push_back(held);
  }
  return higher;
}

Ref<FuLuData> FuLuManager::FindFuLu(int32_t id) const {
  const int32_t index = FindIndex(_fulus, id);
  return index < 0 ? nullptr : _fulus[static_cast<std::size_t>(index)];
}

Ref<MatCountFuLuData> FuLuManager::SeekMatCountFuLuData(int32_t state) const {
  const int32_t index = FindIndex(_count_fulus, state);
  return index < 0 ? nullptr : _count_fulus[static_cast<std::size_t>(index)];
}

// Finds a record through its bag item: the record's table row names the item to compare. Records
// without a row or an item are passed over.
Ref<MatCountFuLuData> FuLuManager::SeekMatCountFuLuData(int32_t type, int32_t level, int32_t uni_id) const {
  for (const Ref<MatCountFuLuData>& record : _count_fulus) {
    Ref<FuLuDataStatic> row = GlobalFuLuTable::Instance().SeekData(record->_id);
    Ref<ItemBase> item = row ? row->Item() : nullptr;
    if (item && item->IsSame(static_cast<eItemType>(type), level, uni_id)) return record;
  }
  return nullptr;
}

Ref<DailyLimitFuLuData> FuLuManager::SeekDailyLimitFuLuData(int32_t state) const {
  const int32_t index = FindIndex(_daily_limit_fulus, state);
  return index < 0 ? nullptr : _daily_limit_fulus[static_cast<std::size_t>(index)];
}

void FuLuManager::Update() {
  if (_check_cd > 0) {
    // The interval runs on unscaled time, so slowing the game does not delay the countdown texts
    // or the expiry check.
    _check_cd -= GetEngine().Time().UnscaledDeltaTime();
    return;
  }
  _check_cd = _check_interval;
  if (!_is_fulu_data_loaded) return;
  const int64_t now = player_links::CurrentTime();
  for (const Handle<FuLuItem>& item : _fulu_items) {
    if (item) item->RefreshShowByTime(now);
  }
  if (Ref<SingleFuLuDlg> dlg = SingleFuLuDlg::Instance()) dlg->RefreshByTime(UnixTimeStamp(now));
  CheckFuLuData();
}

// Asks the server for the state again once a timed talisman is past its end; nothing is removed
// here. The comparison is strict: with an end of 1000, a time of 1000 is not yet expired and 1001
// is.
void FuLuManager::CheckFuLuData() {
  if (_fulus.empty() || _is_waiting_response || !player_links::IsChannelOpen()) return;
  const int64_t now = player_links::CurrentTime();
  const bool expired = std::any_of(_fulus.begin(), _fulus.end(), [now](const Ref<FuLuData>& fulu) {
    return now - fulu->_expire_timestamp.Value > 0;
  });
  if (!expired) return;
  // Set before the request, so an answer delivered during the call is not overwritten, and later
  // checks send no second request meanwhile.
  _is_waiting_response = true;
  // The answer may come after this object is gone, so the callback holds a handle that it can
  // test.
  Handle<FuLuManager> self(this);
  player_links::GetFuLuState(Delegate<void(int32_t)>::Keyed([self](int32_t) {
    if (self) self->_is_waiting_response = false;
  }));
}

Handle<FuLuItem> FuLuManager::FindFuLuItem(int32_t id) const {
  for (const Handle<FuLuItem>& item : _fulu_items) {
    if (item && item->GetMapStateId() == id) return item;
  }
  return {};
}

// A cell that exists is redrawn from the record it was set up with, not from data, so callers must
// pass that same record.
void FuLuManager::AddOrRefreshFuLuItem(const Ref<MapStateData>& data) {
  if (Handle<FuLuItem> existing = FindFuLuItem(data->_id)) {
    existing->RefreshShow();
    return;
  }
  Handle<Utils> utils = Utils::Instance();
  if (!utils || !_fulu_items_obj || !_fulu_items_p) return;
  Handle<GameObject> made = utils->QuickInstantiate(_fulu_items_obj, _fulu_items_p);
  Handle<FuLuItem> item = made->GetComponent<FuLuItem>();
  if (!item) return;
  _fulu_items.push_back(item);
  item->Setup(data);
  RepositionFuLuItems();
}

void FuLuManager::RemoveFuLuItem(int32_t id) {
  Handle<FuLuItem> item = FindFuLuItem(id);
  if (!item) return;
  // The cell leaves the list before the reposition below, so the rows under it move up to close
  // the gap.
  std::erase(_fulu_items, item);
  Destroy(item->Object());
  RepositionFuLuItems();
}

// Previews take the top rows and the active cells follow, each kRowHeight lower than the one
// before. Hidden cells use no row: with one preview and a hidden cell between two active ones, the
// active cells land at -kRowHeight and -2 * kRowHeight.
void FuLuManager::RepositionFuLuItems() {
  float y = 0;
  Tweens& tweens = GetEngine().Service<Tweens>();
  auto place = [&](GameObject& object) {
    tweens.MoveLocal(object, {0, y, 0}, TweenOptions::Over(kRepositionSeconds, DefaultEase));
    y -= kRowHeight;
  };
  for (const Handle<BattleMapStatePreviewItem>& preview : _map_state_items) {
    if (preview) place(preview->Object());
  }
  for (const Handle<FuLuItem>& item : _fulu_items) {
    if (item && item->Object().ActiveSelf()) place(item->Object());
  }
}

void FuLuManager::ShowOrHideFuLuItem(int32_t id, bool is_show) {
  if (Handle<FuLuItem> item = FindFuLuItem(id)) item->Object().SetActive(is_show);
  RepositionFuLuItems();
}

void FuLuManager::RefreshShow(int32_t id) {
  if (Handle<FuLuItem> item = FindFuLuItem(id)) item->RefreshShow();
}

void FuLuManager::SetupMapState(std::vector<Ref<BattleMapStateDataSource>> map_states) {
  // Previews are rebuilt from scratch. The reposition at the end also moves the talisman cells,
  // whose rows depend on the number of previews.
  for (const Handle<BattleMapStatePreviewItem>& preview : _map_state_items) {
    if (preview) Destroy(preview->Object());
  }
  _map_state_items.clear();
  Handle<Utils> utils = Utils::Instance();
  for (const Ref<BattleMapStateDataSource>& source : map_states) {
    if (!utils || !_map_state_items_obj || !_fulu_items_p) break;
    Handle<GameObject> made = utils->QuickInstantiate(_map_state_items_obj, _fulu_items_p);
    if (Handle<BattleMapStatePreviewItem> preview = made->GetComponent<BattleMapStatePreviewItem>()) {
      preview->Setup(source);
      _map_state_items.push_back(preview);
    }
  }
  RepositionFuLuItems();
}

bool FuLuManager::IsAllowUseTuMoLingInMap(int32_t map_id) { return map_id == 0 || map_id == 2 || map_id == 3; }

// Only the cell is hidden or shown; the record and its count stay. Going from map 2 to map 1 hides
// it, and going back shows it again.
void FuLuManager::OnGridMapChanged(int32_t cur_map_id) {
  ShowOrHideFuLuItem(kTuMoLing, IsAllowUseTuMoLingInMap(cur_map_id));
}

void FuLuManager::OnClickMapStateItem(Handle<BattleMapStatePreviewItem> sender) {
  if (!sender) return;
  if (Ref<SingleBattleMapStatePreviewDlg> dlg = SingleBattleMapStatePreviewDlg::Instance()) dlg->ShowUp(sender->_data);
}

void FuLuManager::RefreshAutoUseShow() {
  // The table rows are fetched on the first call and reused afterwards.
  if (_all_mat_count_fulu_data_static.empty()) {
    _all_mat_count_fulu_data_static = GlobalFuLuTable::Instance().GetAllByCategory(eFuLuCategory::MatCount);
  }
  Ref<EquipBag> bag = EquipBag::Instance();
  for (const Ref<FuLuDataStatic>& row : _all_mat_count_fulu_data_static) {
    Ref<ItemBase> item = row->Item();
    // A missing bag or item counts as 0, which removes the record and its cell below.
    const int32_t count = bag && item ? bag->GetItemCount(item->_type, item->_level, item->_uni_id) : 0;
    Ref<MatCountFuLuData> record = SeekMatCountFuLuData(row->id);
    if (count == 0) {
      RemoveMatCountFuLu(row->id);
      continue;
    }
    if (!record) {
      record = MakeRef<MatCountFuLuData>();
      record->_id = row->id;
      record->_count = count;
      // The auto-use choice is loaded only when the record is created. A talisman that runs out
      // loses its record, so getting one again loads the choice anew.
      record->_auto_use = MatCountFuLuData::LoadAutoUse(row->id);
      _count_fulus.push_back(record);
      AddOrRefreshFuLuItem(record);
    } else if (record->_count != count) {
      record->_count = count;
      AddOrRefreshFuLuItem(record);
    }
  }
}

void FuLuManager::RemoveMatCountFuLu(int32_t id) {
  const int32_t index = FindIndex(_count_fulus, id);
  if (index < 0) return;
  _count_fulus.erase(_count_fulus.begin() + index);
  RemoveFuLuItem(id);
}

void FuLuManager::RefreshDailyLimitShow() {
  Handle<DataControl> data = GetEngine().FindObjectOfType<DataControl>();
  if (data) {
    const AccountData& account = data->_account;
    // Ids 201 to 205 must agree with kLingQiLimits, through which these records are read back; 206
    // has no entry there.
    const std::pair<int32_t, int32_t> tallies[] = {{201, account._lingqi_jin_limit},  {202, account._lingqi_mu_limit},
                                                   {203, account._lingqi_shui_limit}, {204, account._lingqi_huo_limit},
                                                   {205, account._lingqi_tu_limit},   {206, account._xiuwei_limit}};
    for (const auto& [id, count] : tallies) RefreshDailyLimit(id, count);
  }
  // Must follow the single limits, whose reward steps decide the grouping. Without account data it
  // still runs, on the records already held.
  RefreshMultiLingQiShow();
  if (Ref<MapShengWangDlg> dlg = MapShengWangDlg::Instance()) dlg->RefreshShow();
}

void FuLuManager::RefreshDailyLimit(int32_t id, int32_t count) {
  const int32_t limit = DailyLimitFuLuData::CalculateLimit(id);
  Ref<DailyLimitFuLuData> record = SeekDailyLimitFuLuData(id);
  if (!record) {
    record = MakeRef<DailyLimitFuLuData>();
    record->_id = id;
    record->_count = count;
    record->_limit = limit;
    _daily_limit_fulus.push_back(record);
  } else {
    if (record->_count == count && record->_limit == limit) return;
    record->_count = count;
    record->_limit = limit;
  }
  Ref<DailyLimitRewardScaleDataStatic> step = record->GetRewardScale();
  // No step, or one without a name, means there is no cell to show; the record stays, so the
  // multi-element grouping can still read it.
  if (!step || step->name.empty()) {
    RemoveFuLuItem(id);
    return;
  }
  // The flag keeps single-element cells from being added or redrawn, while their records go on
  // feeding the multi-element talismans.
  const bool hidden = _hide_single_lingqi_fulu && id >= kFirstSingleLingQi && id <= kLastSingleLingQi;
  if (!hidden) AddOrRefreshFuLuItem(record);
}

void FuLuManager::RefreshMultiLingQiShow() {
  if (_all_multi_lingqi_fulu_data_static.empty()) {
    _all_multi_lingqi_fulu_data_static = GlobalFuLuTable::Instance().GetAllByCategory(eFuLuCategory::MultiLingQi);
  }
  for (const Ref<FuLuDataStatic>& row : _all_multi_lingqi_fulu_data_static) {
    // Gathers the elements whose present step carries this row's state, in kLingQiLimits order: if
    // the steps of 201 and 204 both carry it, the list is Jin, Huo. The list is a scratch member,
    // so it must be emptied for each row.
    _lingqi_types_temp.clear();
    for (const auto& [element, id] : kLingQiLimits) {
      Ref<DailyLimitFuLuData> limit = SeekDailyLimitFuLuData(id);
      Ref<DailyLimitRewardScaleDataStatic> step = limit ? limit->GetRewardScale() : nullptr;
      if (step && step->_state == row->state) _lingqi_types_temp.push_back(element);
    }
    const int32_t index = FindIndex(_multi_lingqi_fulus, row->id);
    Ref<MultiLingQiFuLuData> record;
    if (index < 0) {
      record = MakeRef<MultiLingQiFuLuData>();
      record->_id = row->id;
      record->_lingqi_types = _lingqi_types_temp;
      _multi_lingqi_fulus.push_back(record);
    } else {
      record = _multi_lingqi_fulus[static_cast<std::size_t>(index)];
      // The same elements as before mean the cell needs no change.
      if (record->IsSameLingQi(_lingqi_types_temp)) continue;
      record->Update(_lingqi_types_temp);
    }
    // Only the cell goes; the record stays with an empty list, so the comparison above notices
    // when an element returns.
    if (_lingqi_types_temp.empty()) {
      RemoveFuLuItem(row->id);
    } else {
      AddOrRefreshFuLuItem(record);
    }
  }
}

// Drops the records and cell handles, then destroys the bar's objects. Clearing the loaded flag
// halts the periodic work until LoadFuLus runs, and clearing the waiting flag lets a new request
// go out even if an old answer never came. The cached table rows are kept.
void FuLuManager::OnResetModule() {
  _fulus.clear();
  _count_fulus.clear();
  _daily_limit_fulus.clear();
  _multi_lingqi_fulus.clear();
  _fulu_items.clear();
  _map_state_items.clear();
  _is_waiting_response = false;
  _is_fulu_data_loaded = false;
  DestroyBarChildren();
}

}  // namespace brevink
