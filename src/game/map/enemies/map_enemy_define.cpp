/*
 * Runs a roaming map enemy from set-up to kill. SetupHud creates the island, then the group, rolls
 * its level and hands it the state directly, because RefreshState does nothing until the map's
 * states are ready. Later changes enter through SetState, which stores the state, refreshes this
 * enemy and its listeners and passes it on to the keys; the locked state is not stored but worked
 * out by CurState from the keys. OnPlayerMeetMapPoint picks the outcome of a touch, and the kill
 * request or battle reports back through a callback. Kills of RecordState enemies are counted on
 * the server's reply, while AutoAlive and ByOther ones are settled at once in AfterKill.
 */
#include "game/map/enemies/map_enemy_define.hpp"

#include <algorithm>

#include "game/battle/battle_manager.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/core/singleton.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/enemies/map_enemy_mover.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/grid/grid_map.hpp"
#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/points/map_points.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/flying/feixing_control.hpp"
#include "game/map/world/map_hud_maker.hpp"
#include "game/map/world/map_links.hpp"
#include "game/map/world/map_requests.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/story/story_manager.hpp"
#include "game/tables/map/dungeon_tables.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

// A missing map counts as not ready, so RefreshState then leaves everything untouched.
bool IsMapStateComplete() {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  return map && map->IsMapStateInitDone();
}

int32_t CurrentGridMapId() {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  if (!map || !map->_grid_map_manager) return 0;
  return map->_grid_map_manager->GetCurrentMapId();
}

// An empty id plays nothing, so a locked enemy without a lock story still stops the party, only
// silently.
void PlayStory(const std::string& story_id, Handle<MapAssetDefine> map_asset) {
  if (story_id.empty()) return;
  if (Handle<StoryManager> stories = StoryManager::Instance()) {
    stories->Play(MakeRef<StoryContext>(story_id, nullptr, std::move(map_asset)));
  }
}

void ReportKill(int32_t id) {
  if (Handle<QuestDataManager> quests = FindQuietly<QuestDataManager>()) quests->CheckEnemyKill(id);
}

}  // namespace

void MapEnemyLock::Describe(Type<MapEnemyLock>& type) {
  type.Field("_key_id", &MapEnemyLock::_key_id).Field("_lock_show", &MapEnemyLock::_lock_show);
}

void MapEnemyDefine::Describe(Type<MapEnemyDefine>& type) {
  type.Base<MapAssetDefine>()
      .Field("_spawn_type", &MapEnemyDefine::_spawn_type)
      .Field("_island_define", &MapEnemyDefine::_island_define)
      .Field("_in_enemy_define_list", &MapEnemyDefine::_in_enemy_define_list)
      .Field("_in_enemy", &MapEnemyDefine::_in_enemy)
      .Field("_dynamic_lv", &MapEnemyDefine::_dynamic_lv)
      .Field("_lv_min", &MapEnemyDefine::_lv_min)
      .Field("_lv_max", &MapEnemyDefine::_lv_max)
      .Field("_battle_map_states", &MapEnemyDefine::_battle_map_states)
      .Field("_direct_kill", &MapEnemyDefine::_direct_kill)
      .Field("_locks", &MapEnemyDefine::_locks)
      .Field("_lock_story", &MapEnemyDefine::_lock_story)
      .Method("OnBattleOver", &MapEnemyDefine::OnBattleOver)
      .Method("GetName", &MapEnemyDefine::GetName);
}

// Locked replaces only Normal: an enemy that is Disable or Invisible keeps that state even while
// its keys are alive.
eMapAssetState MapEnemyDefine::CurState() const {
  const eMapAssetState own = MapAssetDefine::CurState();
  return own == eMapAssetState::Normal && IsLockByOthers() ? eMapAssetState::Locked : own;
}

void MapEnemyDefine::CurState(eMapAssetState state) { MapAssetDefine::CurState(state); }

// One key in the Normal state is enough to lock. The key's derived state is read, so a key that is
// itself Locked does not count, nor does an entry whose _key is empty.
bool MapEnemyDefine::IsLockByOthers() const {
  return std::any_of(_locks.begin(), _locks.end(), [](const MapEnemyLock& lock) {
    return lock._key && lock._key->CurState() == eMapAssetState::Normal;
  });
}

// The order of the tests matters: the lock comes first, then whether there is anything to fight,
// then the bag, and only then the way of killing. StopWalk means the touch was used up here,
// ContinueWalk lets the party move on.
ePlayerMeetMapPointPostProcess MapEnemyDefine::OnPlayerMeetMapPoint() {
  constexpr auto kTaken = ePlayerMeetMapPointPostProcess::StopWalk;
  constexpr auto kPasses = ePlayerMeetMapPointPostProcess::ContinueWalk;
  const eMapAssetState state = CurState();
  if (state == eMapAssetState::Locked) {
    PlayStory(_lock_story, Handle<MapAssetDefine>(this));
    return kTaken;
  }
  // A group that is missing, not Normal or already waiting for a token kill's reply is walked
  // through, which also keeps a second touch from sending the token request twice.
  if (state != eMapAssetState::Normal || !_in_enemy || _in_enemy->_cur_state != eMapAssetState::Normal ||
      _is_wait_kill_enemy_response) {
    return kPasses;
  }
  // Tested before all three ways of killing, so none of them starts with an almost full bag; the
  // party is pushed back instead.
  if (map_links::IsBagAlmostFull()) {
    map_links::ShowTip("tip_bag_almost_full");
    if (Handle<GlobalMapControl> map = GlobalMapControl::Instance()) map->MapHeroHitBack();
    return kTaken;
  }
  if (_direct_kill) {
    map_requests::KillEnemy(
        _in_enemy->GetRewardID(), _in_enemy->_lv, {},
        map_requests::OnErrorCode::Bind(Handle<MapEnemyDefine>(this), &MapEnemyDefine::OnDirectKillEnemyOver));
    return AfterKill();
  }
  const std::optional<int32_t> token_bag_pos = map_links::AutoUseTuMoLingBagPos();
  const bool strong_group = _in_enemy->_type == eEnemyGroupType::Gold || _in_enemy->_type == eEnemyGroupType::Boss;
  // Gold and Boss groups are fought even when a token is at hand. The token position is an
  // optional, so position 0 counts as found; only an absent value leads to battle.
  if (strong_group || !map_links::IsAllowUseTuMoLingInMap(CurrentGridMapId()) || !token_bag_pos) {
    // Movement input stays stopped during the battle; OnBattleOver releases it after a win and a
    // loss alike.
    if (Handle<GlobalMapUIControl> ui = GlobalMapUIControl::Instance()) ui->StopMoveInput(true);
    if (Handle<GlobalMapControl> map = GlobalMapControl::Instance()) map->ShowHideMapPlayerUnit(true, false);
    if (Handle<FeiXingControl> flying = FindQuietly<FeiXingControl>()) flying->ShowOrHide(true);
    if (Handle<BattleManager> battle = BattleManager::Instance()) {
      battle->StartNormalBattle(
          _in_enemy, NotifyBattleOver::Bind(Handle<MapEnemyDefine>(this), &MapEnemyDefine::OnBattleOver), true);
    }
    return kTaken;
  }
  KillByTuMoLing(*token_bag_pos);
  return AfterKill();
}

void MapEnemyDefine::KillByTuMoLing(int32_t bag_pos) {
  // Set before the request goes out, so that a reply handled within the call can still clear it.
  _is_wait_kill_enemy_response = true;
  map_requests::KillEnemy(
      _in_enemy->GetRewardID(), _in_enemy->_lv, {{bag_pos, 1}},
      map_requests::OnErrorCode::Bind(Handle<MapEnemyDefine>(this), &MapEnemyDefine::OnTuMoLingKillEnemyOver));
  map_links::ShowTuMoLingToast();
  PlaceKillEffect();
}

// Settles the kill without waiting for the reply where the spawn type is AutoAlive or ByOther. A
// RecordState enemy is left as it is here, since its reply handler does the counting and the quest
// report.
ePlayerMeetMapPointPostProcess MapEnemyDefine::AfterKill() {
  if (_spawn_type == eEnemySpawnType::AutoAlive || _spawn_type == eEnemySpawnType::ByOther) {
    SetState(eMapAssetState::Disable, false);
    NotifyKillCount();
    ReportKill(_uni_id);
  }
  return ePlayerMeetMapPointPostProcess::ContinueWalk;
}

void MapEnemyDefine::PlaceKillEffect() {
  Handle<GameObject> effect_template = map_links::MapKillEnemyEffect();
  if (!effect_template) return;
  // An AutoAlive group is destroyed 3.5 s after its kill; a slow reply then uses this enemy's own position.
  const Vector3 position = _in_enemy ? _in_enemy->GetTransform().Position() : GetTransform().Position();
  // The effect becomes a child of this enemy and not of the group, so it stays visible when the
  // death switches the group's object off.
  Handle<GameObject> effect = GetEngine().Instantiate(*effect_template, &GetTransform());
  effect->Transform().SetPosition(position);
}

// Adds one kill per detector whose target is a FuBenDefine, so two detectors with the same target
// add two. Targets of other types are skipped.
void MapEnemyDefine::NotifyKillCount() {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  if (!map) return;
  for (const Handle<PlayerInRangeDetector>& detector : map->GetInRangeDetectors()) {
    if (!detector || !detector->_notify_target) continue;
    if (Handle<FuBenDefine> fuben = detector->_notify_target.As<FuBenDefine>()) fuben->AddKillCount();
  }
}

void MapEnemyDefine::OnDirectKillEnemyOver(int32_t error_code) {
  // Cleared before the error test, so that a failed kill does not leave the enemy untouchable.
  _is_wait_kill_enemy_response = false;
  // Only RecordState goes on from here; AfterKill has already counted and reported the other two
  // types, and a second pass would count the kill twice.
  if (error_code != 0 || _spawn_type != eEnemySpawnType::RecordState) return;
  NotifyKillCount();
  ReportKill(_uni_id);
}

// Follows the same rule as OnDirectKillEnemyOver, with a tip added; the tip too appears only for
// RecordState.
void MapEnemyDefine::OnTuMoLingKillEnemyOver(int32_t error_code) {
  _is_wait_kill_enemy_response = false;
  if (error_code != 0 || _spawn_type != eEnemySpawnType::RecordState) return;
  NotifyKillCount();
  map_links::ShowTip("tip_tumoling_kill");
  ReportKill(_uni_id);
}

// A win shows the party again, counts the kill and plays the effect, but does not itself change
// this enemy's state. A loss only pushes the party back.
void MapEnemyDefine::OnBattleOver(bool win_or_loss) {
  Handle<GlobalMapControl> map = GlobalMapControl::Instance();
  if (win_or_loss) {
    if (map) map->ShowHideMapPlayerUnit(true, true);
    if (Handle<FeiXingControl> flying = FindQuietly<FeiXingControl>()) flying->ShowOrHide(true);
    NotifyKillCount();
    PlaceKillEffect();
    Handle<EnemyManager> enemies = EnemyManager::Instance();
    // The group is tested again because it may be gone by now; then its type cannot be read and
    // the realm boss is not reported.
    if (enemies && enemies->IsHuanQingMiJingEnemy(Handle<MapEnemyDefine>(this)) && _in_enemy &&
        _in_enemy->_type == eEnemyGroupType::Boss) {
      enemies->OnHuanQingMiJingBossKilled();
    }
  } else if (map) {
    map->MapHeroHitBack();
  }
  if (Handle<GlobalMapUIControl> ui = GlobalMapUIControl::Instance()) ui->StopMoveInput(false);
}

// The state is stored first, because the refreshes that follow read it back through CurState.
// Listeners are only refreshed and keep their own state. Keys that are not RecordState take over
// the same state without animation and hand it to their own keys, so chains of such locks must not
// form a loop.
void MapEnemyDefine::SetState(eMapAssetState state, bool skip_animation) {
  CurState(state);
  RefreshState(skip_animation);
  for (const Handle<MapEnemyDefine>& listener : _state_change_listeners) {
    if (listener) listener->RefreshState(skip_animation);
  }
  for (const MapEnemyLock& lock : _locks) {
    if (lock._key && lock._key->_spawn_type != eEnemySpawnType::RecordState) lock._key->SetState(state, true);
  }
}

void MapEnemyDefine::RefreshState(bool skip_animation) {
  if (!IsMapStateComplete()) return;
  MapAssetDefine::RefreshState(skip_animation);
  const eMapAssetState state = CurState();
  // The group receives the derived state, so it learns of Locked as well, and the HUD is hidden
  // for everything but Normal.
  if (_in_enemy) _in_enemy->SetState(state, skip_animation);
  SetHudForceInvisible(state != eMapAssetState::Normal);
  for (const MapEnemyLock& lock : _locks) {
    // Each lock's object follows its own key: with two keys of which one is dead, one object
    // disappears while the enemy stays locked.
    if (lock._lock_show) lock._lock_show->SetActive(lock._key && lock._key->CurState() == eMapAssetState::Normal);
  }
  if (_minimap_widget) {
    if (Handle<MiniMap> minimap = FindQuietly<MiniMap>())
      minimap->RefreshWidget(_uni_id, state == eMapAssetState::Normal);
  }
}

void MapEnemyDefine::CreateInEnemy() {
  if (_in_enemy_define_list.empty()) {
    LogError("in enemy list is empty:" + Object().Name());
    return;
  }
  // The upper bound is exclusive, so three templates give a pick of 0, 1 or 2, which is a valid
  // index without further clamping.
  const int32_t pick = GetEngine().Random().Range(0, static_cast<int32_t>(_in_enemy_define_list.size()));
  const Handle<GameObject>& chosen = _in_enemy_define_list[static_cast<size_t>(pick)];
  if (!chosen) return;
  Handle<GameObject> group_object = GetEngine().Instantiate(*chosen, &GetTransform());
  _in_enemy = group_object->GetComponent<EnemyGroupDefine>();
  // A template without an EnemyGroupDefine leaves _in_enemy empty, and the callers test for that.
  if (!_in_enemy) return;
  const bool on_island = _island && !_island->_slots.empty() && _island->_slots.front();
  // The group stands on the island's first slot if there is one, else on this enemy's position.
  // The island must therefore exist before this runs.
  group_object->Transform().SetPosition(on_island ? _island->_slots.front()->Position() : GetTransform().Position());
  if (Handle<MapEnemyMover> mover = _mover.As<MapEnemyMover>()) mover->OnAfterCreateInEnemy();
}

// Needs an existing group. A dynamic level is the party's highest minus 5, at least 1: party level
// 30 gives 25, or 20 with _lv_max 20, and party level 3 gives 1. _lv_min plays no part there.
// Without a dynamic level and with either bound at 0, the group keeps the level it has.
void MapEnemyDefine::RollLevel() {
  if (_dynamic_lv) {
    int32_t level = std::max(1, map_links::PlayerUnitMaxLv() - kDynamicLevelGap);
    // 0 means no upper bound: capping at it would send level 0 to the server.
    if (_lv_max > 0) level = std::min(level, _lv_max);
    _in_enemy->_lv = level;
  } else if (_lv_min > 0 && _lv_max > 0) {
    // The + 1 makes _lv_max reachable: bounds 10 and 12 roll 10, 11 or 12.
    _in_enemy->_lv = GetEngine().Random().Range(_lv_min, _lv_max + 1);
  }
}

// May run again: an existing island, group and HUD are kept, but the level is rolled anew and the
// group is set up once more.
Handle<GlobalMapEventHud> MapEnemyDefine::SetupHud() {
  if (_island_define && !_island) {
    Handle<GameObject> island = GetEngine().Instantiate(*_island_define, &GetTransform());
    _island = island->GetComponent<IslandDefine>();
  }
  if (!_in_enemy) CreateInEnemy();
  if (_in_enemy) {
    // The level, id and spawn type are written before the group's Setup and SetupHud, so both can
    // already read them.
    RollLevel();
    _in_enemy->_uni_id = _uni_id;
    _in_enemy->_spawn_type = _spawn_type;
    _in_enemy->Setup();
    _in_enemy->SetupHud();
    _in_enemy->SetBelongIsland(Handle<MapEnemyDefine>(this));
    _in_enemy->SetState(CurState(), true);
    _in_enemy->SetExtraBattleMapStates(_battle_map_states);
  }
  if (!_map_hud && _hud_point) CreateVillageEnemyHud();
  return _map_hud;
}

Ref<Texture> MapEnemyDefine::GetIcon() const {
  if (Handle<EnemyGroupDefine> group = AnyGroupTemplate()) return group->_icon;
  return nullptr;
}

std::string MapEnemyDefine::GetName() const {
  if (Handle<EnemyGroupDefine> group = AnyGroupTemplate()) return group->_name;
  return {};
}

// Until the group exists each call draws afresh, so GetIcon and GetName may then answer from
// different templates. SetupHud tries to create the group before the HUD, so the HUD's name
// normally matches the group that stands there.
Handle<EnemyGroupDefine> MapEnemyDefine::AnyGroupTemplate() const {
  if (_in_enemy) return _in_enemy;
  if (_in_enemy_define_list.empty()) return {};
  const int32_t pick = Engine::Current().Random().Range(0, static_cast<int32_t>(_in_enemy_define_list.size()));
  const Handle<GameObject>& chosen = _in_enemy_define_list[static_cast<size_t>(pick)];
  return chosen ? chosen->GetComponent<EnemyGroupDefine>() : Handle<EnemyGroupDefine>();
}

std::string MapEnemyDefine::GetIslandBattleGround() const { return _island ? _island->_battle_ground : std::string(); }

// A listener already in the list is not added again, so one state change refreshes it once.
void MapEnemyDefine::AddStateChangeListener(Handle<MapEnemyDefine> listener) {
  if (std::find(_state_change_listeners.begin(), _state_change_listeners.end(), listener) ==
      _state_change_listeners.end()) {
    _state_change_listeners.push_back(std::move(listener));
  }
}

// A direct-kill enemy takes the row's id as its level, others take boss_lv or base_lv by group
// type. The keys are updated even when there is no group or no level data.
void MapEnemyDefine::SetHuanQingMiJingLevel(const Ref<HuanQingMiJingLevelDataStatic>& level_data_static) {
  if (_in_enemy && level_data_static) {
    int32_t level = level_data_static->id;
    if (!_direct_kill) {
      level = _in_enemy->_type == eEnemyGroupType::Boss ? level_data_static->boss_lv : level_data_static->base_lv;
      // Both bounds are pinned to the level, so a later RollLevel without dynamic level lands on
      // it again: bounds 40 and 40 can only roll 40.
      _lv_min = level;
      _lv_max = level;
    }
    _in_enemy->_lv = level;
    _in_enemy->SetLevel(level);
    _in_enemy->SetState(CurState(), true);
  }
  // The keys follow this enemy's own state: the state it reads while they hold it locked would lock
  // the keys in turn and so free it.
  const eMapAssetState own = MapAssetDefine::CurState();
  for (const MapEnemyLock& lock : _locks) {
    if (lock._key && lock._key->_spawn_type != eEnemySpawnType::RecordState) lock._key->SetState(own, true);
  }
}

// Without the map UI no HUD is made, and the next SetupHud call tries again.
void MapEnemyDefine::CreateVillageEnemyHud() {
  Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>();
  if (!ui) return;
  const eMapAssetState state = CurState();
  // Only Invisible hides the new HUD here; the stricter rule, hiding all but Normal, comes with
  // RefreshState.
  if (MakeMapHud(*this, ui->_map_village_enemy_hud, GetName(), state, nullptr) && state == eMapAssetState::Invisible) {
    SetHudForceInvisible(true);
  }
}

}  // namespace brevink

BREVINK_TYPE(brevink::MapEnemyLock)
BREVINK_TYPE(brevink::MapEnemyDefine)
