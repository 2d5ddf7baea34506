// EnemyManager: the one registry of the enemy groups that stand on the world map (those of villages, of
// dungeons and of roaming map enemies). It answers look-ups by id, applies server states, plays a group's
// death (death animation, then a dissolve of its models) and revival, revives local auto-revive groups
// after a delay, runs the kill-and-respawn cycle of roaming enemies, keeps the boss list and owns the
// level of the illusion realm (huan qing mi jing), a secret realm whose enemies follow one saved level.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/map/map_types.hpp"
#include "platform/base/ordered_map.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

class EnemyGroupDefine;
class GameObject;
class GridMap;
class HuanQingMiJingLevelDataStatic;
class Label;
class MapAssetDefine;
class MapEnemyDefine;
class Material;
class Renderer;
class VillageDefine;

/// One render part of a dying group's models, with the materials it had and the dissolving copies.
class EnemyDissolveEffectRendererData {
 public:
  /// An empty part leaves the record empty, and its operations then do nothing.
  EnemyDissolveEffectRendererData(Handle<Renderer> renderer, const Ref<Material>& dissolve_material);

  /// A part without material passes; "Shadow" materials fail; otherwise only unshaded or "World/Toon/Simple".
  static bool CanApplyDissolveEffect(Renderer& renderer);
  static void CopyMaterialMainProperties(const Material& from, Material& to);

  void BeginTween();
  void SetDissolveProgress(float t);
  void EndTween();

  Handle<Renderer> _renderer;
  std::vector<Ref<Material>> _original_materials;
  std::vector<Ref<Material>> _dissolve_materials;
};

/// The illusion realm's grid map, its level and the roaming enemies inside it.
class HuanQingMiJingEnemyCollection {
 public:
  static void Describe(Type<HuanQingMiJingEnemyCollection>& type);

  Handle<GridMap> _map;
  int32_t _cur_level = 0;
  std::vector<Handle<MapEnemyDefine>> _enemys;
};

/// Groups meant as presets of ordinary and elite enemies; nothing reads them.
class EnemyPreDefine {
 public:
  static void Describe(Type<EnemyPreDefine>& type);

  std::vector<Handle<EnemyGroupDefine>> _normal;
  std::vector<Handle<EnemyGroupDefine>> _elite;
};

class EnemyManager : public Singleton<EnemyManager> {
 public:
  static void Describe(Type<EnemyManager>& type);

  /// The name of the material property that hides a surface from 0 (whole) to 1 (gone).
  static constexpr const char* kMaskClip = "_MaskClip";
  static constexpr float kDeathAnimationSeconds = 2.5f;
  static constexpr float kDissolveSeconds = 1.0f;
  static constexpr float kAppearEffectSeconds = 0.6f;
  static constexpr int32_t kHuanQingMiJingAchievement = 103;
  static constexpr int32_t kHuanQingMiJingMapIndex = 2;
  static constexpr const char* kHuanQingMiJingLevelKey = "huanqing_mijing_level";

  // Registry.
  void InitMapEnemys();
  std::vector<Handle<MapAssetDefine>> FindEnemy(int32_t group_id) const;
  std::string GetEnemyGroupName(int32_t group_id) const;
  void RefreshEnemyState(int32_t uni_id, eMapAssetState state);
  Handle<EnemyGroupDefine> FindRegistered(int32_t id) const;

  // Death and revival, asked for by the groups' state refresh.
  void DeathAnimate(Handle<EnemyGroupDefine> enemy, bool skip_animation);
  void GetAliveDelayed(Handle<EnemyGroupDefine> enemy);
  void GetAliveAnimate(Handle<EnemyGroupDefine> enemy, bool skip_animation);
  void AutoAliveMapEnemyKillAnimate(Handle<MapEnemyDefine> target);
  bool IsDying(const Handle<EnemyGroupDefine>& enemy) const { return _death_animates.contains(enemy); }
  bool IsReviving(const Handle<EnemyGroupDefine>& enemy) const { return _get_alive_animates.contains(enemy); }
  bool IsCountingDown(const Handle<EnemyGroupDefine>& enemy) const { return _get_alive_delays.contains(enemy); }
  bool IsInKillCycle(const Handle<MapEnemyDefine>& target) const {
    return _auto_alive_map_enemy_animates.contains(target);
  }

  // Bosses.
  void RegisterBossEnemy(Handle<EnemyGroupDefine> boss);
  bool IsBoss(const Handle<EnemyGroupDefine>& enemy) const;
  void InitAllBoss();
  Handle<EnemyGroupDefine> FindMinZAliveBoss() const;
  Handle<EnemyGroupDefine> GetBossByVillage(const Handle<VillageDefine>& village) const;
  Handle<EnemyGroupDefine> FindMapBoss(int32_t id) const;

  // Illusion realm.
  void InitHuanQingMiJingEnemyCollection();
  void LoadHuanQingMiJingLevel();
  /// The stored level clamped into 1 .. progress + 1, then into 1 .. max_level, each clamp testing the
  /// lower bound first, so crossed bounds give the upper one.
  static int32_t ClampRealmLevel(int32_t stored, int32_t progress, int32_t max_level);
  void SetHuanQingMiJingLevel(int32_t level, bool skip_save_level);
  int32_t GetCurrentHuanQingMiJingLevel() const { return _huanqing_mijing_enemys._cur_level; }
  void SetupMapState();
  void OnEnterHuanQingMiJingMap();
  void OnExitHuanQingMiJingMap();
  bool IsHuanQingMiJingEnemy(const Handle<MapEnemyDefine>& enemy) const;
  void OnHuanQingMiJingBossKilled();
  void OnSubmitHuanQingMiJingAchievementOver(int32_t error_code);

  void OnResetModule();

  OrderedMap<int32_t, Handle<EnemyGroupDefine>> _enemy_collect;
  std::unordered_map<Handle<EnemyGroupDefine>, RoutineHandle> _death_animates;
  std::unordered_map<Handle<EnemyGroupDefine>, RoutineHandle> _get_alive_animates;
  std::unordered_map<Handle<EnemyGroupDefine>, RoutineHandle> _get_alive_delays;
  std::unordered_map<Handle<MapEnemyDefine>, RoutineHandle> _auto_alive_map_enemy_animates;
  float _get_alive_delay = 10;
  std::vector<Handle<EnemyGroupDefine>> _boss_enemys;
  Ref<Material> _dissolve_effect_material;
  HuanQingMiJingEnemyCollection _huanqing_mijing_enemys;
  Handle<Label> _huanqing_mijing_level_lb;
  /// The records of each group's running dissolve (kept here: the group's own field holds objects).
  std::unordered_map<Handle<EnemyGroupDefine>, std::vector<EnemyDissolveEffectRendererData>> _dissolve_effects;

 private:
  Routine DeathAnimateAsync(Handle<EnemyGroupDefine> enemy);
  Routine DeathAnimateRecorded(Handle<EnemyGroupDefine> enemy);
  Routine GetAliveDelayedAsync(Handle<EnemyGroupDefine> enemy);
  Routine GetAliveAnimateAsync(Handle<EnemyGroupDefine> enemy);
  Routine AutoAliveMapEnemyKillAnimateAsync(Handle<MapEnemyDefine> target);
  void PlaceAppearEffect(GameObject& model);
  void ExpandRevivedHud(const Handle<EnemyGroupDefine>& enemy);
};

}  // namespace brevink
