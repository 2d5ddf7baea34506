// The registry, look-ups, bosses, illusion realm and reset of EnemyManager.
#include "game/map/enemies/enemy_manager.hpp"

#include <algorithm>

#include "game/battle/enemy_group_define.hpp"
#include "game/battle/states/battle_map_state.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/singleton.hpp"
#include "game/items/fulu_property.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/map/enemies/map_enemy_mover.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/grid/grid_map.hpp"
#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/world/map_links.hpp"
#include "game/map/world/map_requests.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/progression/achievement_manager.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/tables/map/dungeon_tables.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

// The map control is looked up anew on each call and may be absent, so callers test the handle
// before they use it.
Handle<GlobalMapControl> Map() { return FindQuietly<GlobalMapControl>(); }

// Progress counts as the highest realm level already cleared. Without the achievement manager it
// is 0, which leaves level 1 as the next one to clear.
int32_t RealmProgress() {
  Handle<AchievementManager> achievements = FindQuietly<AchievementManager>();
  return achievements ? achievements->GetAchievementProgressById(EnemyManager::kHuanQingMiJingAchievement) : 0;
}

/// Below the lower bound gives it, else above the upper bound gives that (crossed bounds give the upper).
int32_t ClampLowerFirst(int32_t value, int32_t lower, int32_t upper) {
  // The first test that holds ends the function, so the order matters when the bounds cross: with
  // lower 1 and upper 0, a value of 0 gives 1 but a value of 1 gives 0.
  if (value < lower) return lower;
  if (value > upper) return upper;
  return value;
}

// The level number is itself a localization key: level 3 looks up "ui_3" and puts that text into
// the "ui_fuben_level" pattern. Each level that can be shown needs such an entry.
std::string LevelText(int32_t level) {
  return Format(LocalizationService::Get("ui_fuben_level"), LocalizationService::Get("ui_" + std::to_string(level)));
}

}  // namespace

void HuanQingMiJingEnemyCollection::Describe(Type<HuanQingMiJingEnemyCollection>& type) {
  type.Field("_map", &HuanQingMiJingEnemyCollection::_map)
      .Field("_cur_level", &HuanQingMiJingEnemyCollection::_cur_level)
      .Field("_enemys", &HuanQingMiJingEnemyCollection::_enemys);
}

void EnemyPreDefine::Describe(Type<EnemyPreDefine>& type) {
  type.Field("_normal", &EnemyPreDefine::_normal).Field("_elite", &EnemyPreDefine::_elite);
}

// `_enemy_collect` and `_auto_alive_map_enemy_animates` are not registered: the first is rebuilt
// by `InitMapEnemys`, the second is filled and emptied by the kill cycles.
void EnemyManager::Describe(Type<EnemyManager>& type) {
  type.Base<Component>()
      .Field("_get_alive_delay", &EnemyManager::_get_alive_delay)
      .Field("_boss_enemys", &EnemyManager::_boss_enemys)
      .Field("_dissolve_effect_material", &EnemyManager::_dissolve_effect_material)
      .Field("_huanqing_mijing_enemys", &EnemyManager::_huanqing_mijing_enemys)
      .Field("_huanqing_mijing_level_lb", &EnemyManager::_huanqing_mijing_level_lb)
      .Method("SetHuanQingMiJingLevel", &EnemyManager::SetHuanQingMiJingLevel)
      .Method("GetCurrentHuanQingMiJingLevel", &EnemyManager::GetCurrentHuanQingMiJingLevel)
      .Method("GetEnemyGroupName", &EnemyManager::GetEnemyGroupName)
      .Method("InitAllBoss", &EnemyManager::InitAllBoss);
}

// Rebuilds the id registry from village states, roaming enemies and dungeons, in that order. The
// first group to claim an id keeps it, so on a clash a village's group wins over a roaming one,
// and that over a dungeon's.
void EnemyManager::InitMapEnemys() {
  _enemy_collect.Clear();
  Handle<GlobalMapControl> map = Map();
  if (map) {
    auto enroll = [this](int32_t id, const Handle<EnemyGroupDefine>& group) {
      if (!group) return;
      if (_enemy_collect.Contains(id)) {
        LogError("enemy id registered twice: " + std::to_string(id));
        return;
      }
      _enemy_collect.Set(id, group);
    };
    for (const Handle<VillageDefine>& village : map->_map_villages) {
      if (!village) continue;
      for (const Handle<VillageState>& state : village->_states) {
        if (!state) continue;
        for (const Handle<MapAssetDefine>& sub : state->_sub_assets) {
          Handle<EnemyGroupDefine> group = sub.As<EnemyGroupDefine>();
          // Village groups with another spawn type stay out of the registry, so
          // `RefreshEnemyState` cannot reach them by id.
          if (group && group->_spawn_type == eEnemySpawnType::RecordState) enroll(group->_uni_id, group);
        }
      }
    }
    for (const Handle<MapEnemyDefine>& enemy : map->_map_enemys) {
      // The group is filed under the roaming enemy's id, not its own. An enemy whose group is
      // gone, as between its death and its return, is passed over.
      if (enemy && enemy->_in_enemy) enroll(enemy->_uni_id, enemy->_in_enemy);
    }
    for (const Handle<FuBenDefine>& fuben : map->_map_fubens) {
      if (!fuben) continue;
      for (const Handle<MapAssetDefine>& sub : fuben->_enemy_defines) {
        if (Handle<EnemyGroupDefine> group = sub.As<EnemyGroupDefine>()) enroll(group->_uni_id, group);
      }
    }
  }
  // Called even when there is no map, because it must still empty the realm's list of enemies from
  // an earlier run.
  InitHuanQingMiJingEnemyCollection();
}

// Searches the map itself and not the registry, so it also works for groups that were not enrolled
// and can return several assets for one id. Dungeon enemies are not searched.
std::vector<Handle<MapAssetDefine>> EnemyManager::FindEnemy(int32_t group_id) const {
  std::vector<Handle<MapAssetDefine>> found;
  Handle<GlobalMapControl> map = Map();
  if (!map) return found;
  for (const Handle<MapEnemyDefine>& enemy : map->_map_enemys) {
    if (enemy && enemy->_uni_id == group_id) found.push_back(enemy);
  }
  for (const Handle<VillageDefine>& village : map->_map_villages) {
    if (!village) continue;
    for (const Handle<MapAssetDefine>& sub : village->GetSubAssets()) {
      if (sub && sub->_uni_id == group_id && sub->MapAssetType() == eMapAssetType::EnemyInFuBen) found.push_back(sub);
    }
  }
  return found;
}

std::string EnemyManager::GetEnemyGroupName(int32_t group_id) const {
  // The first hit gives the name, and `FindEnemy` lists roaming enemies before village sub-assets.
  for (const Handle<MapAssetDefine>& asset : FindEnemy(group_id)) {
    if (asset) return asset->_name;
  }
  return {};
}

void EnemyManager::RefreshEnemyState(int32_t uni_id, eMapAssetState state) {
  Handle<EnemyGroupDefine> group = FindRegistered(uni_id);
  if (!group) {
    LogError("enemy not found:" + std::to_string(uni_id));
    return;
  }
  group->SetState(state, true);
}

// The handle is copied out, so the caller keeps no pointer into the registry, which
// `InitMapEnemys` may clear.
Handle<EnemyGroupDefine> EnemyManager::FindRegistered(int32_t id) const {
  const Handle<EnemyGroupDefine>* found = _enemy_collect.Find(id);
  return found ? *found : Handle<EnemyGroupDefine>();
}

// A boss already listed is not added again. The list keeps the order of registration, which
// settles ties in the look-ups below.
void EnemyManager::RegisterBossEnemy(Handle<EnemyGroupDefine> boss) {
  if (!IsBoss(boss)) _boss_enemys.push_back(std::move(boss));
}

bool EnemyManager::IsBoss(const Handle<EnemyGroupDefine>& enemy) const {
  return std::find(_boss_enemys.begin(), _boss_enemys.end(), enemy) != _boss_enemys.end();
}

// The old list is dropped first, so bosses added through `RegisterBossEnemy` before this call are
// lost unless the scan finds them again.
void EnemyManager::InitAllBoss() {
  _boss_enemys.clear();
  Handle<GlobalMapControl> map = Map();
  if (!map) return;
  for (const Handle<VillageDefine>& village : map->_map_villages) {
    if (!village) continue;
    Handle<EnemyGroupDefine> group = village->Object().GetComponentInChildren<EnemyGroupDefine>();
    // Just one group per village is considered. Its kind is taken from the band of its id and not
    // from `MapAssetType()`, and it must also carry `_const_id`.
    if (group && group->_const_id && MapAssetDefine::GetMapAssetTypeById(group->_uni_id) == eMapAssetType::MapEnemy) {
      RegisterBossEnemy(group);
    }
  }
}

// Picks the boss with the smallest z among those not in the `Disable` state, which marks a beaten
// group. The strict comparison keeps the earlier one on a tie: z values 4, 2, 2 give the second
// boss.
Handle<EnemyGroupDefine> EnemyManager::FindMinZAliveBoss() const {
  Handle<EnemyGroupDefine> best;
  for (const Handle<EnemyGroupDefine>& boss : _boss_enemys) {
    if (!boss || boss->_cur_state == eMapAssetState::Disable) continue;
    if (!best || boss->GetTransform().Position().z < best->GetTransform().Position().z) best = boss;
  }
  return best;
}

Handle<EnemyGroupDefine> EnemyManager::GetBossByVillage(const Handle<VillageDefine>& village) const {
  for (const Handle<EnemyGroupDefine>& boss : _boss_enemys) {
    if (boss && boss->FindBelongVillage() == village) return boss;
  }
  return {};
}

Handle<EnemyGroupDefine> EnemyManager::FindMapBoss(int32_t id) const {
  for (const Handle<EnemyGroupDefine>& boss : _boss_enemys) {
    if (boss && boss->_uni_id == id) return boss;
  }
  return {};
}

// Gathers the roaming enemies that stand inside the realm map's rectangle. The list is emptied
// before the first early return, so a missing map leaves no stale enemies; `_cur_level` is not
// touched.
void EnemyManager::InitHuanQingMiJingEnemyCollection() {
  HuanQingMiJingEnemyCollection& realm = _huanqing_mijing_enemys;
  realm._enemys.clear();
  Handle<GlobalMapControl> map = Map();
  if (!map || !map->_grid_map_manager) return;
  const auto& maps = map->_grid_map_manager->_maps;
  // The size is checked before indexing, so a map list that is too short leaves `_map` empty and
  // the scan is skipped.
  realm._map =
      maps.size() > static_cast<size_t>(kHuanQingMiJingMapIndex) ? maps[kHuanQingMiJingMapIndex] : Handle<GridMap>();
  if (!realm._map) return;
  const Vector3 low = realm._map->_bottom_left_pos;
  const Vector3 high = realm._map->_top_right_pos;
  for (const Handle<MapEnemyDefine>& enemy : map->_map_enemys) {
    if (!enemy) continue;
    const Vector3 p = enemy->GetTransform().Position();
    // Edges count as inside and height is ignored. Membership is settled by where the enemy stands
    // now: one that walks out later stays listed until the next scan.
    if (p.x >= low.x && p.x <= high.x && p.z >= low.z && p.z <= high.z) realm._enemys.push_back(enemy);
  }
}

// A player with nothing stored starts at level 1. The clamped level is applied without being
// saved, so the stored number stays as it was.
void EnemyManager::LoadHuanQingMiJingLevel() {
  const int32_t stored = MyPlayerPrefs::UserInstance().GetInt(kHuanQingMiJingLevelKey, 1);
  SetHuanQingMiJingLevel(ClampRealmLevel(stored, RealmProgress(), GlobalHuanQingMiJingTable::Instance().MaxLevel()),
                         true);
}

// The level may be at most one above the progress, and then at most the table's maximum. Stored 7
// with progress 3 and maximum 10 gives 4; stored 12 with progress 10 gives 11 from the inner clamp
// and 10 from the outer; stored 0 gives 1.
int32_t EnemyManager::ClampRealmLevel(int32_t stored, int32_t progress, int32_t max_level) {
  return ClampLowerFirst(ClampLowerFirst(stored, 1, progress + 1), 1, max_level);
}

// Applies a level to the label, the realm's enemies and the battle map states, and saves it unless
// told not to. The level is taken as given, so limiting it is up to the caller, as
// `LoadHuanQingMiJingLevel` does.
void EnemyManager::SetHuanQingMiJingLevel(int32_t level, bool skip_save_level) {
  if (!skip_save_level) {
    MyPlayerPrefs::UserInstance().SetInt(kHuanQingMiJingLevelKey, level);
    MyPlayerPrefs::Save();
  }
  // Must be set before `SetupMapState` runs at the end, since that reads the level from here and
  // not from a parameter.
  _huanqing_mijing_enemys._cur_level = level;
  if (_huanqing_mijing_level_lb) _huanqing_mijing_level_lb->SetText(LevelText(level));
  Ref<HuanQingMiJingLevelDataStatic> row = GlobalHuanQingMiJingTable::Instance().SeekData(level);
  // Without a table row the enemies keep the data of the level before, although the label and
  // `_cur_level` have already changed.
  if (row) {
    for (const Handle<MapEnemyDefine>& enemy : _huanqing_mijing_enemys._enemys) {
      if (enemy) enemy->SetHuanQingMiJingLevel(row);
    }
  }
  SetupMapState();
}

// Turns the modifiers of the current level's row into battle map states. A missing row returns
// early and leaves the states set before in force, while a row without modifiers hands over an
// empty list, as leaving the realm does.
void EnemyManager::SetupMapState() {
  Ref<HuanQingMiJingLevelDataStatic> row =
      GlobalHuanQingMiJingTable::Instance().SeekData(_huanqing_mijing_enemys._cur_level);
  if (!row) return;
  std::vector<Ref<BattleMapStateDataSource>> sources;
  for (const Ref<FuLuProperty>& modifier : row->Attr()) {
    if (!modifier) continue;
    auto source = MakeRef<BattleMapStateDataSource>();
    // A talisman modifier's kind numbers the battle map state it imposes.
    source->_type = static_cast<eBattleMapStateType>(modifier->_type);
    source->_target = modifier->_target;
    source->_level = modifier->_level;
    // Target and level come from the modifier, but the duration does not: each state is set up
    // with the infinite one.
    source->_duration = BattleMapStateData::InfiniteDuration;
    sources.push_back(std::move(source));
  }
  if (Handle<FuLuManager> talismans = FindQuietly<FuLuManager>()) talismans->SetupMapState(std::move(sources));
}

// Entering applies whatever level was set last, so the level has to be loaded or chosen
// beforehand.
void EnemyManager::OnEnterHuanQingMiJingMap() { SetupMapState(); }

// Undoes the entry by handing over an empty list through the same call.
void EnemyManager::OnExitHuanQingMiJingMap() {
  if (Handle<FuLuManager> talismans = FindQuietly<FuLuManager>()) talismans->SetupMapState({});
}

// The handle is tested first, so an empty one is refused before the list is searched.
bool EnemyManager::IsHuanQingMiJingEnemy(const Handle<MapEnemyDefine>& enemy) const {
  const auto& enemys = _huanqing_mijing_enemys._enemys;
  return enemy && std::find(enemys.begin(), enemys.end(), enemy) != enemys.end();
}

// Submits only the clear of the next level in line. With progress 3, beating level 4 is sent,
// while beating level 3 again is not. The reply goes on in
// `OnSubmitHuanQingMiJingAchievementOver`.
void EnemyManager::OnHuanQingMiJingBossKilled() {
  if (_huanqing_mijing_enemys._cur_level != RealmProgress() + 1) return;
  map_requests::SubmitAchievement(
      kHuanQingMiJingAchievement, _huanqing_mijing_enemys._cur_level,
      map_requests::OnErrorCode::Bind(Handle<EnemyManager>(this),
                                      &EnemyManager::OnSubmitHuanQingMiJingAchievementOver));
}

void EnemyManager::OnSubmitHuanQingMiJingAchievementOver(int32_t error_code) {
  if (error_code != 0) return;
  const int32_t level = _huanqing_mijing_enemys._cur_level;
  // With a maximum of 10, clearing level 4 shows the tip with level 4, then applies and saves
  // level 5. Clearing level 10 shows the other tip and leaves the level alone.
  if (level < GlobalHuanQingMiJingTable::Instance().MaxLevel()) {
    map_links::ShowTipText(Format(LocalizationService::Get("tip_unlock_huanqing_mijing_next_lv"), LevelText(level)));
    SetHuanQingMiJingLevel(level + 1, false);
  } else {
    map_links::ShowTip("tip_clear_huanqing_mijing_max_lv");
  }
}

// Resets the registered groups, then the bosses, and last cuts short the kill cycles still under
// way. A group held in both lists goes through both passes.
void EnemyManager::OnResetModule() {
  // The player data's reset has already made the map forget its server states, so a group's own refresh
  // does nothing here: a group the last account beat is brought back by hand, or the next one finds it gone.
  auto reset = [this](const Handle<EnemyGroupDefine>& group, bool is_boss) {
    // Has to be read before `SetState`, which replaces the very state it asks about.
    const bool was_beaten = group->CurState() == eMapAssetState::Disable;
    group->SetState(eMapAssetState::ResetToOrig, true);
    if (is_boss) group->GetAlive(true);
    // After the reset `CurState` gives the editor state, so a beaten group whose editor state is
    // not `Normal` is not brought back here.
    if (was_beaten && group->CurState() == eMapAssetState::Normal) GetAliveAnimate(group, true);
  };
  for (const auto& [id, group] : _enemy_collect) {
    if (group) reset(group, false);
  }
  for (const Handle<EnemyGroupDefine>& boss : _boss_enemys) {
    if (boss) reset(boss, true);
  }
  // The cycles are moved to a local map, so changes to the member during the loop cannot disturb
  // it. The explicit `clear` is needed because a moved-from map is not guaranteed to be empty.
  auto cycles = std::move(_auto_alive_map_enemy_animates);
  _auto_alive_map_enemy_animates.clear();
  for (auto& [target, routine] : cycles) {
    // Stopped before its group is destroyed; otherwise the routine would wake after its delay and
    // set the target to `Normal` again.
    routine.Stop();
    if (target && target->_in_enemy) {
      Destroy(target->_in_enemy->Object());
      target->_in_enemy = {};
    }
  }
}

// Starts the death and return of a roaming enemy. The map entry marks a cycle under way, so a
// second kill of the same target is logged and dropped.
void EnemyManager::AutoAliveMapEnemyKillAnimate(Handle<MapEnemyDefine> target) {
  if (!target) return;
  if (_auto_alive_map_enemy_animates.contains(target)) {
    LogInfo("target is already in killing animation.", target->Object().Name());
    return;
  }
  RoutineHandle routine = StartRoutine(AutoAliveMapEnemyKillAnimateAsync(target));
  // A routine that has already ended is not stored: nothing would erase its entry, and later kills
  // of this target would be turned away by the check above.
  if (routine.Running()) _auto_alive_map_enemy_animates[target] = routine;
}

// Plays the death, removes the group, waits `_get_alive_delay` and brings the enemy back. Objects
// can be destroyed during a wait, so `target` and `group` are tested again after each one before
// use.
Routine EnemyManager::AutoAliveMapEnemyKillAnimateAsync(Handle<MapEnemyDefine> target) {
  // Waiting a frame lets the caller store the entry before this body can reach the `erase` at its
  // end.
  co_await NextFrame();
  if (target) {
    if (Handle<EnemyGroupDefine> group = target->_in_enemy) {
      if (Handle<MapEnemyMover> mover = target->_mover.As<MapEnemyMover>()) mover->OnBeforeDeathAnimate();
      co_await DeathAnimateAsync(group);
      if (group) Destroy(group->Object());
      // The handle is cleared along with the object, so the target does not go on pointing at a
      // destroyed group during the delay.
      if (target) target->_in_enemy = {};
    }
  }
  co_await Seconds(_get_alive_delay);
  if (target) {
    target->SetState(eMapAssetState::Normal, true);
    target->SetupHud();
    // The group was cleared above, so the appear effect is placed only if the target holds one
    // again by now.
    if (target->_in_enemy) {
      for (const Handle<Animator>& model : target->_in_enemy->_show_models) {
        if (model) PlaceAppearEffect(model->Object());
      }
    }
  }
  // Reached whether or not the target still exists; from here on a new kill can start another
  // cycle.
  _auto_alive_map_enemy_animates.erase(target);
}

// The HUD opens expanded only while the overlay shows the village this enemy belongs to. `enemy`
// is dereferenced at once, so it must not be empty.
void EnemyManager::ExpandRevivedHud(const Handle<EnemyGroupDefine>& enemy) {
  Handle<GlobalMapEventHud> hud = enemy->SetupHud().As<GlobalMapEventHud>();
  if (!hud) return;
  Handle<VillageUIManager> overlay = FindQuietly<VillageUIManager>();
  Handle<VillageDefine> shown = overlay ? overlay->GetCurrentVillage() : Handle<VillageDefine>();
  // Testing `shown` first keeps an enemy without a village from matching when no village is on
  // display.
  hud->SetExpandShow(shown && shown == enemy->FindBelongVillage(), false);
}

}  // namespace brevink

BREVINK_TYPE(brevink::HuanQingMiJingEnemyCollection)
BREVINK_TYPE(brevink::EnemyPreDefine)
BREVINK_TYPE(brevink::EnemyManager)
