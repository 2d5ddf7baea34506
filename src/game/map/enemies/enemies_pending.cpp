// Bodies that wait for the map assets' base and the enemy groups.
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/enemies/map_enemy_mover.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/base/unfinished.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

Handle<UnitModelControl> MapEnemyMover::GroupModel() const {
  Unfinished("MapEnemyMover.GroupModel");
  return {};
}
// The position is read from the mover's own transform at the time of the call, so two calls can
// differ if the object has moved between them.
Vector3 MapEnemyMover::StartPosition() const {
  Unfinished("MapEnemyMover.StartPosition");
  return GetTransform().Position();
}

// Registers `_cur_level` alone; the field's name is given as a string, so renaming the member
// means changing both.
void HuanQingMiJingEnemyCollection::Describe(Type<HuanQingMiJingEnemyCollection>& type) {
  type.Field("_cur_level", &HuanQingMiJingEnemyCollection::_cur_level);
}
void EnemyPreDefine::Describe(Type<EnemyPreDefine>& /*type*/) {}

// `Base<Component>` ties the type to its base class, and the fields follow by name and member
// pointer.
void EnemyManager::Describe(Type<EnemyManager>& type) {
  type.Base<Component>()
      .Field("_get_alive_delay", &EnemyManager::_get_alive_delay)
      .Field("_dissolve_effect_material", &EnemyManager::_dissolve_effect_material)
      .Field("_huanqing_mijing_enemys", &EnemyManager::_huanqing_mijing_enemys)
      .Field("_huanqing_mijing_level_lb", &EnemyManager::_huanqing_mijing_level_lb);
}

void EnemyManager::InitMapEnemys() { Unfinished("EnemyManager.InitMapEnemys"); }
// The id is not looked at. The result is an empty list, so a caller's loop over it runs zero
// times.
std::vector<Handle<MapAssetDefine>> EnemyManager::FindEnemy(int32_t /*group_id*/) const {
  Unfinished("EnemyManager.FindEnemy");
  return {};
}
std::string EnemyManager::GetEnemyGroupName(int32_t /*group_id*/) const {
  Unfinished("EnemyManager.GetEnemyGroupName");
  return {};
}
void EnemyManager::RefreshEnemyState(int32_t /*uni_id*/, eMapAssetState /*state*/) {
  Unfinished("EnemyManager.RefreshEnemyState");
}
// A default handle tests false, so a caller that checks the result takes its not-found path for
// every id.
Handle<EnemyGroupDefine> EnemyManager::FindRegistered(int32_t /*id*/) const {
  Unfinished("EnemyManager.FindRegistered");
  return {};
}
void EnemyManager::AutoAliveMapEnemyKillAnimate(Handle<MapEnemyDefine> /*target*/) {
  Unfinished("EnemyManager.AutoAliveMapEnemyKillAnimate");
}
void EnemyManager::RegisterBossEnemy(Handle<EnemyGroupDefine> /*boss*/) {
  Unfinished("EnemyManager.RegisterBossEnemy");
}
// The answer is false whatever handle is passed, an empty one included.
bool EnemyManager::IsBoss(const Handle<EnemyGroupDefine>& /*enemy*/) const {
  Unfinished("EnemyManager.IsBoss");
  return false;
}
void EnemyManager::InitAllBoss() { Unfinished("EnemyManager.InitAllBoss"); }
// The empty handle means that no boss was found, so the result has to be tested before it is
// dereferenced.
Handle<EnemyGroupDefine> EnemyManager::FindMinZAliveBoss() const {
  Unfinished("EnemyManager.FindMinZAliveBoss");
  return {};
}
Handle<EnemyGroupDefine> EnemyManager::GetBossByVillage(const Handle<VillageDefine>& /*village*/) const {
  Unfinished("EnemyManager.GetBossByVillage");
  return {};
}
Handle<EnemyGroupDefine> EnemyManager::FindMapBoss(int32_t /*id*/) const {
  Unfinished("EnemyManager.FindMapBoss");
  return {};
}
void EnemyManager::InitHuanQingMiJingEnemyCollection() { Unfinished("EnemyManager.InitHuanQingMiJingEnemyCollection"); }
void EnemyManager::LoadHuanQingMiJingLevel() { Unfinished("EnemyManager.LoadHuanQingMiJingLevel"); }
void EnemyManager::SetHuanQingMiJingLevel(int32_t /*level*/, bool /*skip_save_level*/) {
  Unfinished("EnemyManager.SetHuanQingMiJingLevel");
}
void EnemyManager::SetupMapState() { Unfinished("EnemyManager.SetupMapState"); }
void EnemyManager::OnEnterHuanQingMiJingMap() { Unfinished("EnemyManager.OnEnterHuanQingMiJingMap"); }
void EnemyManager::OnExitHuanQingMiJingMap() { Unfinished("EnemyManager.OnExitHuanQingMiJingMap"); }
// The argument is not examined, so an empty handle is accepted as well.
bool EnemyManager::IsHuanQingMiJingEnemy(const Handle<MapEnemyDefine>& /*enemy*/) const {
  Unfinished("EnemyManager.IsHuanQingMiJingEnemy");
  return false;
}
void EnemyManager::OnHuanQingMiJingBossKilled() { Unfinished("EnemyManager.OnHuanQingMiJingBossKilled"); }
void EnemyManager::OnSubmitHuanQingMiJingAchievementOver(int32_t /*error_code*/) {
  Unfinished("EnemyManager.OnSubmitHuanQingMiJingAchievementOver");
}
void EnemyManager::OnResetModule() { Unfinished("EnemyManager.OnResetModule"); }
// The message describes the work and does not give the method's name, so a search for
// `ExpandRevivedHud` among these messages will not find it.
void EnemyManager::ExpandRevivedHud(const Handle<EnemyGroupDefine>& /*enemy*/) {
  Unfinished("EnemyManager: the revived group's HUD and the village overlay");
}

}  // namespace brevink

// The registrations stand outside the namespace and so spell out each type's full name.
BREVINK_TYPE(brevink::HuanQingMiJingEnemyCollection)
BREVINK_TYPE(brevink::EnemyPreDefine)
BREVINK_TYPE(brevink::EnemyManager)
