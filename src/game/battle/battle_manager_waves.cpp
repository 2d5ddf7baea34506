// Turning a wave into enemies, each after its own random delay at the enemy spawn point.
#include <algorithm>

#include "game/battle/battle_links.hpp"
#include "game/battle/battle_manager.hpp"
#include "game/battle/battle_map_define.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {
constexpr float kRandomOffset = 3;
// Compared with a squared length, so an offset shorter than 0.00001 counts as none.
constexpr float kZeroOffsetSquared = 1e-10f;
}  // namespace

// Each usable enemy is entered in the pending list before its routine starts, because
// SpawnEnemyAsync looks its entry up and gives up without one. The result is false only for a null
// wave.
bool BattleManager::SpawnEnemyWave(const Ref<EnemyWaveDefine>& enemy_wave) {
  if (!enemy_wave) return false;
  const float max = enemy_wave->GetMaxDelay();
  for (const Ref<EnemyDefine>& enemy : enemy_wave->_enemys) {
    if (!enemy) continue;
    const float delay = battle_links::RandomRange(0, max);
    _delay_spawn_enemy_list.push_back(enemy);
    StartRoutine(SpawnEnemyAsync(enemy_wave, enemy, delay));
  }
  return true;
}

// The entry in the pending list is the permission to appear: emptying the list, as a battle start
// does, cancels the enemies still waiting. A definition listed twice has two equal entries, and
// each routine removes one.
Routine BattleManager::SpawnEnemyAsync(Ref<EnemyWaveDefine> /*wave*/, Ref<EnemyDefine> enemy, float delay) {
  co_await Seconds(delay);
  auto pending = std::find(_delay_spawn_enemy_list.begin(), _delay_spawn_enemy_list.end(), enemy);
  if (pending == _delay_spawn_enemy_list.end()) co_return;
  // Any failure drops the entry, so that a bad definition never holds its wave open.
  _delay_spawn_enemy_list.erase(pending);

  Handle<GameObject> enemy_template = enemy->GetEnemyObj();
  if (!enemy_template) {
    LogError("enemy definition without a template; skipped.");
    co_return;
  }
  Handle<GameObject> created = GetEngine().Instantiate(*enemy_template, _unit_p ? _unit_p.Get() : &GetTransform());
  Handle<UnitControl> unit_control = created->GetComponent<UnitControl>();
  if (!unit_control) {
    LogError("enemy template without a unit: " + created->Name());
    Destroy(*created);
    co_return;
  }
  Ref<EnemyDataStatic> row = GlobalEnemyTable::Instance().SeekData(unit_control->GetUnitId());
  // A table level above 0 wins: force_lv 30 with _lv 12 gives 30, while a force_lv of 0 or no row
  // gives 12. The level is set before SetupUnit and LoadSkill run.
  const int32_t level = row && row->force_lv > 0 ? row->force_lv : enemy->_lv;
  unit_control->SetLevel(level);
  unit_control->SetupUnit(nullptr, nullptr);
  if (row) unit_control->LoadSkill(row);
  Handle<UnitBattleControl> unit = unit_control->AddToBattle(false, false, nullptr);
  if (!unit) {
    LogError("enemy could not enter the battle: " + created->Name());
    Destroy(*created);
    co_return;
  }
  _enemy_list.push_back(unit);
  _unit_joined_since_walk = true;

  Vector3 offset = enemy->_appear_offset;
  // Only an enemy without an offset of its own is scattered, by up to 3 units either way in x and
  // z; a set offset such as (2, 0, 0) is used exactly.
  if (offset.x * offset.x + offset.y * offset.y + offset.z * offset.z < kZeroOffsetSquared) {
    offset.x += battle_links::RandomRange(-kRandomOffset, kRandomOffset);
    offset.z += battle_links::RandomRange(-kRandomOffset, kRandomOffset);
  }
  const Vector3 spawn = _cur_map && _cur_map->_enemy_gen_p ? _cur_map->_enemy_gen_p->LocalPosition() : Vector3{};
  unit->GetTransform().SetLocalPosition(offset + spawn);
  unit->EnterEnemyUnitAppearState();
  SetupUnitOnBattleBegin(unit);
}

}  // namespace brevink
