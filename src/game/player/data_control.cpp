/*
 * Keeps the player's state during play: the account, the heroes, the TianShu levels and the
 * counters. AddUnit builds a hero object and lists it in _heros, which the lookups walk, passing
 * over empty handles. Between BeginAddNewUnitCheck and EndAddNewUnitCheck the list _new_units
 * gathers arrivals, and the end call offers them to empty formation slots. Setters store the new
 * value first and then tell dialogs, listeners or player_links, so that these read the current
 * state. OnResetModule destroys the heroes and drops counters and listeners, but does not touch
 * the account.
 */
#include "game/player/data_control.hpp"

#include <algorithm>

#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/test_bed.hpp"
#include "game/core/utils.hpp"
#include "game/items/faqi.hpp"
#include "game/player/zhenfa_data.hpp"
#include "game/server/game_config.hpp"
#include "game/server/replies/player_links.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/ui/dialogs/hero.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/localization.hpp"

namespace brevink {

namespace {

// The state for which SetSkinState puts the skin on; any other state leaves it unlocked but not
// worn.
constexpr int32_t kSkinWorn = 1;
constexpr int32_t kLevelAchievement = 1011;
// An exclusive bound: a hero of level 40 does not count, one of level 41 does. The bound of 5
// below works the same way.
constexpr int32_t kLevelAchievementAbove = 40;
constexpr int32_t kBenMingAchievement = 1012;
constexpr int32_t kBenMingAchievementAbove = 5;

/// The active formation of the formation dialog; none without one.
Ref<ZhenFaData> ActivatedZhenXing() {
  Ref<ZhenXingDlg> dialog = ZhenXingDlg::Instance();
  return dialog ? dialog->GetActivatedZhenXing() : Ref<ZhenFaData>();
}

}  // namespace

void DataControl::Describe(Type<DataControl>& type) {
  type.Base<Component>()
      .Method("GetMainPlayerName", &DataControl::GetMainPlayerName)
      .Method("FindHeroById", &DataControl::FindHeroById)
      .Method("GetPlayerUnit", &DataControl::GetPlayerUnit)
      .Method("GetCounter", &DataControl::GetCounter)
      .Method("GetTianShuXinFaLv", &DataControl::GetTianShuXinFaLv)
      .Method("GetSkinUnlocked", &DataControl::GetSkinUnlocked)
      .Method("GetUnitUnlockedSkinCount", &DataControl::GetUnitUnlockedSkinCount)
      .Method("IsTiLiFull", &DataControl::IsTiLiFull)
      .Method("GetCurrentTime", &DataControl::GetCurrentTime)
      .Method("GetPlayerUnitMaxLv", &DataControl::GetPlayerUnitMaxLv);
}

BREVINK_TYPE(DataControl)

void DataControl::Start() {
  Ref<GameConfig> config = GameConfig::Instance();
  const std::shared_ptr<Localization>& table = LocalizationService::Current().Table();
  if (config && table) table->SetLanguage(config->_cn_or_en ? "Chinese" : "English");
}

// Only builds and sets up the hero. The caller must add it to _heros, or the lookups miss it and
// OnResetModule does not destroy it.
Handle<UnitControl> DataControl::MakeHero(Ref<UnitData> unit_data, Ref<UnitState> unit_state) {
  Handle<GlobalThings> things = GlobalThings::Instance();
  Handle<GameObject> hero_obj =
      Utils::Instance()->QuickInstantiate(things->_hero_define_obj, Handle<Transform>(&GetTransform()));
  Handle<UnitControl> hero = hero_obj->GetComponent<UnitControl>();
  hero->SetupUnit(std::move(unit_data), std::move(unit_state));
  return hero;
}

void DataControl::LoadAllData() {
  Handle<TestBed> test_bed = TestBed::Instance();
  // Creates the offline hero only when a test bed exists and its online flag is off; otherwise
  // this does nothing.
  if (test_bed && !test_bed->_online_or_offline) LoadHero();
}

void DataControl::LoadHero() {
  // The objects go before the list is cleared, because the handles in it are what leads to them.
  // This also lets the method run again without leaving a second hero behind.
  for (const Handle<UnitControl>& hero : _heros)
    if (hero) Destroy(hero->Object());
  _heros.clear();
  auto record = MakeRef<UnitData>();
  // The player's own character, so that the hero has a character row and with it attributes and skills.
  record->_id = UnitData::PlayerId;
  record->_name = "Offline";
  record->_level = 11;
  if (Ref<CharacterDataStatic> row = GlobalCharacterTable::Instance().SeekData(record->_id)) record->Init(*row, {}, {});
  Handle<UnitControl> hero = MakeHero(record, {});
  player_links::AddPlayerUnit({hero});
  _heros.push_back(hero);
}

Handle<UnitControl> DataControl::AddUnit(Ref<UnitData> unit_data, Ref<UnitState> unit_state) {
  Handle<UnitControl> hero = MakeHero(std::move(unit_data), std::move(unit_state));
  _heros.push_back(hero);
  // Comes after the hero is in _heros, so that anything the account refresh looks up by unit id
  // can already find it.
  if (UnitData::IsPlayer(hero->GetUnitId())) player_links::AccountInfo();
  // Each added unit lands here, inside a check or not. BeginAddNewUnitCheck therefore has to clear
  // the list first, or the end call would also consider earlier arrivals.
  _new_units.push_back(hero);
  return hero;
}

Handle<UnitControl> DataControl::FindHeroById(int32_t unit_id) const {
  for (const Handle<UnitControl>& hero : _heros)
    if (hero && hero->GetUnitId() == unit_id) return hero;
  return {};
}

// Depends on the account's _player_id, so the handle is empty until that id matches a listed hero.
Handle<UnitControl> DataControl::GetPlayerUnit() const { return FindHeroById(_account._player_id); }

std::string DataControl::GetMainPlayerName() const {
  Handle<UnitControl> player = GetPlayerUnit();
  if (!player) return {};
  // An unnamed player gets the localised text, while a missing player unit gives an empty string;
  // callers can tell the two apart.
  return player->_data->_name.empty() ? LocalizationService::Get("ui_player") : player->_data->_name;
}

Handle<UnitControl> DataControl::FindHeroByBenMingId(int32_t benming_id) const {
  for (const Handle<UnitControl>& hero : _heros) {
    if (!hero) continue;
    Ref<CharacterDataStatic> row = GlobalCharacterTable::Instance().SeekData(hero->GetUnitId());
    if (row && row->benming && row->benming->id == benming_id) return hero;
  }
  return {};
}

Handle<UnitControl> DataControl::FindHeroByEquip(const Ref<ItemBase>& equip, int32_t& slot_index_of_suit_0,
                                                 int32_t& slot_index_of_suit_1) const {
  slot_index_of_suit_0 = slot_index_of_suit_1 = -1;
  Ref<FaQi> faqi = equip.As<FaQi>();
  // Items that are not a FaQi, or whose dock id is not 0, leave with an empty handle and both
  // slots at -1.
  if (!faqi || faqi->_dock_id != 0) return {};
  Handle<UnitControl> unit = FindHeroByEquipBagIdWithCache(faqi, slot_index_of_suit_0, slot_index_of_suit_1);
  // In the editor the cached answer is compared with a full walk over the heroes. A difference is
  // only logged; the cached answer is returned either way, so code that changes equipment must
  // keep the caches on the item up to date.
  if (Engine::Current().App().IsEditor()) {
    int32_t without_cache_0 = -1;
    int32_t without_cache_1 = -1;
    Handle<UnitControl> unit_without_cache =
        FindHeroByEquipBagIdWithoutCache(faqi->_bag_pos, without_cache_0, without_cache_1);
    if (unit != unit_without_cache) LogError("unit != unit_without_cache");
    if (slot_index_of_suit_0 != without_cache_0) LogError("slot_index_of_suit_0 != slot_index_of_suit_0_without_cache");
    if (slot_index_of_suit_1 != without_cache_1) LogError("slot_index_of_suit_1 != slot_index_of_suit_1_without_cache");
  }
  return unit;
}

Handle<UnitControl> DataControl::FindHeroByEquipBagIdWithCache(const Ref<FaQi>& faqi, int32_t& slot_index_of_suit_0,
                                                               int32_t& slot_index_of_suit_1) const {
  slot_index_of_suit_0 = slot_index_of_suit_1 = -1;
  if (!faqi || faqi->_unit_id_cache <= 0) return {};
  // The slots are filled before the hero is looked up, so they can hold cached values while the
  // returned handle is empty. Test the handle before using them.
  slot_index_of_suit_0 = faqi->_slot_index_of_suit_0_cache;
  slot_index_of_suit_1 = faqi->_slot_index_of_suit_1_cache;
  return FindHeroById(faqi->_unit_id_cache);
}

Handle<UnitControl> DataControl::FindHeroByEquipBagIdWithoutCache(int32_t bag_id, int32_t& slot_index_of_suit_0,
                                                                  int32_t& slot_index_of_suit_1) const {
  slot_index_of_suit_0 = slot_index_of_suit_1 = -1;
  if (bag_id == -1) return {};
  for (const Handle<UnitControl>& hero : _heros) {
    if (hero && player_links::IsBagIdEquiped(hero, bag_id, slot_index_of_suit_0, slot_index_of_suit_1)) return hero;
  }
  // The checks in the loop were handed both slots and may have changed them, so they go back to
  // -1, the mark for not found.
  slot_index_of_suit_0 = slot_index_of_suit_1 = -1;
  return {};
}

Handle<UnitControl> DataControl::FindHeroByLingShouBagId(int32_t bag_id) const {
  if (bag_id < 0) return {};
  for (const Handle<UnitControl>& hero : _heros)
    if (hero && player_links::IsLingShouEquiped(hero, bag_id)) return hero;
  return {};
}

int32_t DataControl::GetPlayerUnitMaxLv() const {
  // Stays the result when there are no heroes.
  int32_t max_lv = 0;
  for (const Handle<UnitControl>& hero : _heros)
    if (hero) max_lv = std::max(max_lv, hero->_state->_level);
  return max_lv;
}

void DataControl::BeginAddNewUnitCheck() { _new_units.clear(); }

void DataControl::EndAddNewUnitCheck() {
  // Without an active formation, or without its table row, the new units are placed nowhere.
  Ref<ZhenFaData> zhenfa = ActivatedZhenXing();
  if (!zhenfa) return;
  Ref<ZhenFaDataStatic> row = GlobalZhenFa::Instance().SeekData(zhenfa->_id);
  if (!row) return;
  std::vector<int32_t> slots;
  slots.reserve(row->Slots().size());
  // Takes the length from the table row, not from the saved formation: missing positions become 0,
  // which means empty, and units beyond the last slot are left out.
  for (std::size_t i = 0; i < row->Slots().size(); ++i)
    slots.push_back(i < zhenfa->_units.size() ? zhenfa->_units[i] : 0);
  std::vector<int32_t> candidates;
  for (const Handle<UnitControl>& unit : _new_units)
    if (unit && !zhenfa->ContainsUnit(unit->GetUnitId())) candidates.push_back(unit->GetUnitId());
  bool placed = false;
  auto next = candidates.begin();
  // Fills empty slots from the left in order of arrival and never moves a placed unit. Slots 7, 0,
  // 0 with candidates 8, 9, 10 become 7, 8, 9, and 10 stays out.
  for (int32_t& slot : slots) {
    if (next == candidates.end()) break;
    if (slot != 0) continue;
    slot = *next++;
    placed = true;
  }
  // A full formation or a lack of candidates changes nothing, so no setup call is made then.
  if (placed) player_links::SetupZhenXing(zhenfa->_id, slots);
}

void DataControl::RefreshAccount() { player_links::AccountInfo(); }

void DataControl::SetHuoBi(eItemType type, int32_t total, int32_t added) {
  _account.SetHuoBi(type, total, added);
  // Only stamina has this follow-up, and it must come after the account holds the new total.
  if (type == eItemType::TiLi) TriggerRefreshByTiLi();
}

bool DataControl::HuoBiEnough(eItemType type, int32_t count) const { return _account.HuoBiEnough(type, count); }

Ref<ShengWangData> DataControl::SeekShengWang(int32_t id) const {
  for (const Ref<ShengWangData>& shengwang : _account._shengwangs)
    if (shengwang->_id == id) return shengwang;
  return {};
}

bool DataControl::CheckShengWangEnough(const Ref<ShengWangData>& sw) const {
  // No requirement counts as met. A faction missing from the account fails the test, even where
  // the required value is 0.
  if (!sw) return true;
  Ref<ShengWangData> own = SeekShengWang(sw->_id);
  return own && own->_value >= sw->_value;
}

bool DataControl::GetSkinUnlocked(int32_t skin_id) const {
  // Skin 0 is what a hero falls back to when a skin comes off, so it needs no entry. For the
  // others the mere presence of an entry means unlocked, whatever state it holds.
  return skin_id == 0 || _account._skin_states.contains(skin_id);
}

int32_t DataControl::GetUnitUnlockedSkinCount(int32_t unit_id) const {
  // A unit the player does not have counts no skins, not even skin 0.
  if (!FindHeroById(unit_id)) return 0;
  std::vector<int32_t> skins = player_links::UnitSkinIds(unit_id);
  return static_cast<int32_t>(
      std::count_if(skins.begin(), skins.end(), [this](int32_t id) { return GetSkinUnlocked(id); }));
}

void DataControl::SetSkinState(int32_t id, int32_t state) {
  // Stored before the table lookup, so a skin without a row still counts as unlocked although no
  // hero is updated.
  _account._skin_states[id] = state;
  Ref<SkinDataStatic> skin = GlobalSkinTable::Instance().SeekData(id);
  if (!skin) return;
  Ref<ZhenFaData> zhenfa = ActivatedZhenXing();
  bool party_touched = false;
  for (const Handle<UnitControl>& hero : _heros) {
    if (!hero || hero->GetUnitId() != skin->unit_id) continue;
    // A state other than worn resets the hero only if it wears this very skin. If the hero has
    // already changed from skin 11 to 12, a late state 0 for 11 leaves 12 on.
    if (state == kSkinWorn)
      hero->_data->SetSkinIndex(id);
    else if (hero->_data->_skin_index == id)
      hero->_data->SetSkinIndex(0);
    if (Ref<HeroInfoDlg> dialog = HeroInfoDlg::Instance()) dialog->RefreshUnitSkin(hero->GetUnitId());
    party_touched = party_touched || (zhenfa && zhenfa->ContainsUnit(hero->GetUnitId()));
  }
  // Reloads once after the loop, and only if an affected hero stands in the active formation.
  if (party_touched) player_links::ReloadAllUnit();
}

void DataControl::ClearTianShuXinFa() {
  _tianshu_xinfa_list.Clear();
  if (Ref<TianShuDlg> dialog = TianShuDlg::Instance()) dialog->ClearAll();
}

void DataControl::AddTianShuXinFa(std::string_view xinfa_str) {
  std::vector<std::string> fields = Split(xinfa_str, '^');
  // Needs exactly two fields: "105^3" stores level 3 for id 105, while "105" or "105^3^1" is
  // ignored. An id of 0 is dropped as well.
  if (fields.size() != 2) return;
  int32_t id = TolerantInt(fields[0]);
  int32_t lv = TolerantInt(fields[1]);
  if (id == 0) return;
  _tianshu_xinfa_list.Set(id, lv);
  if (Ref<TianShuDlg> dialog = TianShuDlg::Instance()) dialog->NotifyLvChanged(id, lv);
}

int32_t DataControl::GetTianShuXinFaLv(int32_t gongfa_id) const {
  const int32_t* lv = _tianshu_xinfa_list.Find(gongfa_id);
  return lv ? *lv : 0;
}

std::vector<std::pair<int32_t, int32_t>> DataControl::GetAllTianShuXinFa() const {
  std::vector<std::pair<int32_t, int32_t>> all;
  for (const auto& [id, lv] : _tianshu_xinfa_list) all.emplace_back(id, lv);
  return all;
}

void DataControl::SetCounter(int32_t id, int32_t value) {
  // Set before the listeners run, so GetCounter gives them the new value. They are called even
  // when the value is the same as before.
  _counter[id] = value;
  // A listener may add listeners; those added now hear from the next change.
  std::vector<CounterListener> listeners = _counter_listeners;
  for (const CounterListener& listener : listeners) listener(id, value);
}

int32_t DataControl::GetCounter(int32_t id) const {
  auto found = _counter.find(id);
  return found == _counter.end() ? 0 : found->second;
}

void DataControl::AddCounterChangedListener(CounterListener notify_callback) {
  _counter_listeners.push_back(std::move(notify_callback));
}

void DataControl::RefreshUnitAchievement() {
  // Submits only when no progress is known or the count exceeds it, so repeated refreshes stay
  // quiet: with progress 3, a count of 3 sends nothing and 4 is sent. A lower count after losing a
  // hero is not sent either.
  auto submit = [](int32_t achievement_id, int32_t count) {
    std::optional<int32_t> progress = player_links::AchievementProgress(achievement_id);
    if (!progress || *progress < count) player_links::SubmitAchievement(achievement_id, count);
  };
  int32_t high_level = 0;
  int32_t high_benming = 0;
  for (const Handle<UnitControl>& hero : _heros) {
    if (!hero) continue;
    if (hero->_data->_level > kLevelAchievementAbove) ++high_level;
    if (hero->_data->_benming_lv > kBenMingAchievementAbove) ++high_benming;
  }
  submit(kLevelAchievement, high_level);
  submit(kBenMingAchievement, high_benming);
}

void DataControl::OnResetModule() {
  for (const Handle<UnitControl>& hero : _heros)
    if (hero) Destroy(hero->Object());
  _heros.clear();
  player_links::MapOnResetModule();
  if (_check_tili_coroutine) StopRoutine(_check_tili_coroutine);
  // Clearing the handle after the stop keeps a second reset from stopping the same routine again.
  _check_tili_coroutine = {};
  StopFangChenMiCheck();
  _counter.clear();
  // Listeners do not survive a reset; whoever needs counter changes afterwards must register
  // again.
  _counter_listeners.clear();
}

}  // namespace brevink
