// The battle side of an enemy group: levels, ids, rewards and the enemy records.
#include <algorithm>

#include "game/battle/battle_links.hpp"
#include "game/battle/battle_manager.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/test_bed.hpp"
#include "game/core/utils.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/tables/map/dungeon_tables.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/enum.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"

namespace brevink {

namespace {
// SetLv computes the band as (lv - 1) / 20 + 1, so levels 1 to 20 give band 1 and level 21 gives
// band 2.
constexpr int32_t kLevelsPerBand = 20;
// The band used for every level while the test bed's `_always_enemy_lv5` is on.
constexpr int32_t kTestBand = 5;
}  // namespace

// A successful choice is cached, so later calls return the same enemy until ResetEnemy clears it.
// A null result does not count as cached, and the next call tries again.
Handle<GameObject> EnemyDefine::GetEnemyObj() {
  if (_real_enemy_obj) return _real_enemy_obj;
  if (!_enemy_obj) return nullptr;
  Handle<RandomEnemys> random = _enemy_obj->GetComponent<RandomEnemys>();
  // A RandomEnemys component replaces the template entirely: if its list is empty the result is
  // null, not `_enemy_obj`.
  _real_enemy_obj = random ? random->GetRandomEnemy() : _enemy_obj;
  return _real_enemy_obj;
}

Ref<EnemyDefine> EnemyDefine::Clone() const {
  auto copy = MakeRef<EnemyDefine>();
  copy->_pos = _pos;
  copy->_lv = _lv;
  copy->_enemy_obj = _enemy_obj;
  // Keeps the enemy already drawn; otherwise a random template could give the copy a different
  // one.
  copy->_real_enemy_obj = _real_enemy_obj;
  return copy;
}

Handle<GameObject> RandomEnemys::GetRandomEnemy() const {
  if (_enemys.empty()) return nullptr;
  const int32_t index = GetEngine().Random().Range(0, static_cast<int32_t>(_enemys.size()));
  return _enemys[static_cast<size_t>(index)];
}

// Segment order is kept, with a segment's boss wave straight after its own waves. The waves are
// shared with the group, not cloned, so a change made through the list changes the group.
std::vector<Ref<EnemyWaveDefine>> EnemyGroupDefine::AllWaves(bool with_loose_waves) const {
  std::vector<Ref<EnemyWaveDefine>> waves;
  if (with_loose_waves) waves = _enemy_waves;
  for (const Ref<EnemySegmentDefine>& segment : _enemy_segments) {
    if (!segment) continue;
    waves.insert(waves.end(), segment->_waves.begin(), segment->_waves.end());
    // A boss wave counts only while the reward type is Boss; a `_boss` set under another type is
    // ignored.
    if (segment->_reward_type == eEnemySegmentRewardType::Boss && segment->_reward && segment->_reward->_boss) {
      waves.push_back(segment->_reward->_boss);
    }
  }
  // Callers dereference the entries without a check, so null waves have to be dropped here.
  std::erase(waves, nullptr);
  return waves;
}

void EnemyGroupDefine::Setup() {
  if (CurState() == eMapAssetState::Disable && _spawn_type == eEnemySpawnType::AutoAlive) {
    Handle<VillageDefine> village = FindBelongVillage();
    if (village && !village->GetVillageHudValid()) {
      // The qualified call bypasses this class's SetState, so `_old_state` stays as it was and the
      // notifications sent there do not go out.
      MapAssetDefine::SetState(eMapAssetState::Normal, false);
      RefreshState(false);
    }
  }
  SetLevel(_lv);
}

void EnemyGroupDefine::SetLevel(int32_t target_lv) {
  for (const Ref<EnemyWaveDefine>& wave : AllWaves(true)) SetLevel(*wave, target_lv);
}

void EnemyGroupDefine::SetLevel(EnemyWaveDefine& wave, int32_t target_lv) {
  for (const Ref<EnemyDefine>& enemy : wave._enemys) {
    if (!enemy) continue;
    enemy->_lv = target_lv;
    // Drops the cached choice, so a template with RandomEnemys draws again after each level
    // change, even to the same level.
    enemy->ResetEnemy();
  }
}

// Changes the group's own level and id but not the enemies' `_lv`; InitEnemy or SetLevel passes
// the level on to them.
void EnemyGroupDefine::SetLv(int32_t lv) {
  _lv = lv;
  if (_const_id) return;
  Handle<TestBed> bench = TestBed::Instance();
  const int32_t band = (bench && bench->_always_enemy_lv5) ? kTestBand : (lv - 1) / kLevelsPerBand + 1;
  // With `_uni_id` 123 and level 45 the band is 44 / 20 + 1 = 3 and the id becomes 1233. The band
  // is a single digit for levels 1 to 180.
  _uni_id = _uni_id * 10 + band;
}

void EnemyGroupDefine::SetFuBenLevel(Ref<FuBenDataStatic> level) {
  _selected_fuben_level = std::move(level);
  // A null level clears the selection and leaves the enemies at the level they had.
  if (_selected_fuben_level) SetLevel(_selected_fuben_level->level);
}

int32_t EnemyGroupDefine::GetMaxLevel(const EnemyWaveDefine& wave) {
  // Starting at 0 makes a wave without enemies report level 0.
  int32_t max = 0;
  for (const Ref<EnemyDefine>& enemy : wave._enemys) {
    if (enemy) max = std::max(max, enemy->_lv);
  }
  return max;
}

int32_t EnemyGroupDefine::GetMaxLevel() const {
  int32_t max = 0;
  for (const Ref<EnemyWaveDefine>& wave : AllWaves(true)) max = std::max(max, GetMaxLevel(*wave));
  return max;
}

// Lists ids in order of first appearance, leaving out the loose waves. It is not const because
// GetEnemyObj may draw and cache a random enemy, which keeps the listed ids in step with later
// calls until a reset.
std::vector<int32_t> EnemyGroupDefine::GetUniqueEnemyIds() {
  std::vector<int32_t> ids;
  for (const Ref<EnemyWaveDefine>& wave : AllWaves(false)) {
    for (const Ref<EnemyDefine>& enemy : wave->_enemys) {
      if (!enemy) continue;
      Handle<GameObject> obj = enemy->GetEnemyObj();
      Handle<UnitControl> unit = obj ? obj->GetComponent<UnitControl>() : Handle<UnitControl>();
      if (!unit) continue;
      const int32_t id = unit->GetUnitId();
      if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
  }
  return ids;
}

// The query has a side effect: it shows the notice each time stamina is short. It deducts nothing
// itself.
int32_t EnemyGroupDefine::GetRewardID() const {
  if (_reward_id_cost_tili > 0) {
    // Having exactly the cost is enough. With 4 stamina a Normal group (cost 2) gives the paid
    // reward, while any other type (cost 5) shows the notice and falls through to the free one.
    if (battle_links::Stamina() >= GetCostTiLi()) return _reward_id_cost_tili;
    battle_links::ShowEmptyStaminaNotice();
  }
  return _reward_id > 0 ? _reward_id : _uni_id;
}

Color EnemyGroupDefine::GetTintColor() const {
  Handle<GlobalThings> things = battle_links::Things();
  const auto index = static_cast<int32_t>(_type);
  // White is the fallback when the globals are absent or the type has no colour in the list.
  if (things && index >= 0 && index < static_cast<int32_t>(things->_enemy_colors.size())) {
    return things->_enemy_colors[static_cast<size_t>(index)];
  }
  return Color{1, 1, 1, 1};
}

void EnemyGroupDefine::SetExtraBattleMapStates(std::vector<BattleMapStateDataSource> states) {
  _extra_battle_map_states = std::move(states);
}

// Changes no setting: it only compares the requested policy with `_spawn_type` and logs a
// conflict.
void EnemyGroupDefine::SetAutoGetAlive(bool auto_get_alive) {
  const bool agrees = (auto_get_alive && _spawn_type == eEnemySpawnType::AutoAlive) ||
                      (!auto_get_alive && _spawn_type == eEnemySpawnType::RecordState);
  if (!agrees) LogError("敌人刷新策略与服务器冲突，当前配置为：" + EnumName(_spawn_type));
}

bool EnemyGroupDefine::IsLocked() const {
  if (Handle<TestBed> bench = TestBed::Instance(); bench && bench->_enemy_fuben_force_unlock) return false;
  // A listed group locks this one until its state is Disable, so an Invisible one still locks.
  // Null entries are skipped, and an empty list means unlocked.
  return std::any_of(_locked_by_others.begin(), _locked_by_others.end(), [](const Handle<EnemyGroupDefine>& other) {
    return other && other->CurState() != eMapAssetState::Disable;
  });
}

void EnemyGroupDefine::SetColliderEnabled(bool enabled) {
  if (Handle<Collider> collider = Object().GetComponent<Collider>()) collider->SetEnabled(enabled);
}

void EnemyGroupDefine::TestSetAnimDead() {
  for (const Handle<Animator>& model : _show_models) {
    if (model) model->SetBool("Dead", CurState() == eMapAssetState::Disable);
  }
}

void EnemyGroupDefine::SetState(eMapAssetState state, bool skip_animation) {
  // Must be saved before the base class changes the state, because RefreshState compares the two
  // to decide whether to play an animation.
  _old_state = CurState();
  MapAssetDefine::SetState(state, skip_animation);
  RefreshState(skip_animation);
  if (Handle<VillageDefine> village = FindBelongVillage()) {
    village->NotifyVillageAssetStateChanged(Handle<MapAssetDefine>(this), skip_animation);
  }
  if (_belong_fuben) _belong_fuben->NotifySubAssetStateChanged(skip_animation);
  for (const Handle<Component>& target : _state_change_notify_targets) {
    Handle<MapAssetDefine> asset = target.As<MapAssetDefine>();
    if (!asset) {
      LogError("notify_target is null. " + Object().Name());
      continue;
    }
    asset->RefreshState(true);
  }
  const eMapAssetState current = CurState();
  const bool open = current == eMapAssetState::Normal || current == eMapAssetState::Locked;
  for (const Handle<EnemyGroupDefine>& locked : _locked_by_others) {
    // This recurses through the other group's own `_locked_by_others`, so the lists must not lead
    // back to this group. The groups are shown while this one is Normal or Locked and hidden
    // otherwise.
    if (locked) locked->SetState(open ? eMapAssetState::Normal : eMapAssetState::Invisible, true);
  }
}

void EnemyGroupDefine::Start() {
  MapAssetDefine::Start();
  for (const Handle<Animator>& model : _show_models) {
    // Lets a model that is switched off and on again keep its animator state instead of starting
    // over.
    if (model) model->SetKeepStateOnDisable(true);
  }
}

ePlayerMeetMapPointPostProcess EnemyGroupDefine::OnPlayerMeetMapPoint() {
  if (_belong_island) return _belong_island->OnPlayerMeetMapPoint();
  return ePlayerMeetMapPointPostProcess::ContinueWalk;
}

void EnemyGroupDefine::OnHudClicked() {
  // A group with an island only sends the player walking; the defeat and lock checks below do not
  // apply to it.
  if (_belong_island) {
    MovePlayerToMeetPoint();
    return;
  }
  Handle<Utils> utils = FindQuietly<Utils>();
  // Defeat is tested before the lock, so a beaten group gives the "already killed" tip even if
  // others still lock it. Without Utils the tip is dropped, but the battle is still refused.
  if (CurState() == eMapAssetState::Disable) {
    if (utils) utils->ShowTip(LocalizationService::Get("tip_enemy_already_killed"));
    return;
  }
  if (IsLocked()) {
    if (utils) utils->ShowTip(LocalizationService::Get("tip_kill_other_first"));
    return;
  }
  if (Handle<BattleManager> battle = BattleManager::Instance()) {
    battle->StartNormalBattle(Handle<MapAssetDefine>(this), nullptr, true);
  }
}

void EnemyGroupDefine::ContextMenu_UpgradeFromWavesToSegments() {
  auto segment = MakeRef<EnemySegmentDefine>();
  // Copies the references, so the new segment and `_enemy_waves` share the same wave objects. Any
  // segments defined before are replaced.
  segment->_waves = _enemy_waves;
  segment->_reward_type = eEnemySegmentRewardType::None;
  _enemy_segments = {segment};
}

}  // namespace brevink
