// An enemy group as a map asset: its HUD, its roaming owner and the village it lies in.
#include "game/battle/enemy_group_define.hpp"
#include "game/core/singleton.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/village/village_define.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

// Brings the visible side in line with the current state: models, collider, animations and HUD.
// SetState calls it after recording `_old_state`, and other groups may call it through their
// notify lists.
void EnemyGroupDefine::RefreshState(bool skip_animation) {
  // Until the server's states have all arrived, a state change is not yet the group's real one.
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  if (!map || !map->IsMapStateInitDone()) return;
  MapAssetDefine::RefreshState(skip_animation);
  const eMapAssetState state = CurState();
  if (_show_all) _show_all->SetActive(state != eMapAssetState::Invisible);
  // `_old_state` is what SetState found before the change, so setting the same state again plays
  // no death or revival.
  const bool changed = state != _old_state;
  Handle<EnemyManager> enemies = FindQuietly<EnemyManager>();
  Handle<EnemyGroupDefine> self(this);
  if (state == eMapAssetState::Disable) {
    SetColliderEnabled(false);
    if (changed && enemies) {
      if (IsAutoAliveMapEnemy()) {
        // For a group on a self-reviving island, the island's kill animation replaces the group's
        // own, and no revival is scheduled here.
        enemies->AutoAliveMapEnemyKillAnimate(_belong_island);
      } else {
        enemies->DeathAnimate(self, skip_animation);
        // Bosses stay dead even under AutoAlive; other groups of that policy are queued to come
        // back.
        if (_spawn_type == eEnemySpawnType::AutoAlive && !enemies->IsBoss(self)) enemies->GetAliveDelayed(self);
      }
    }
  } else {
    SetColliderEnabled(true);
    // Revival plays only on a real change to Normal; switching to Locked or Invisible just updates
    // the collider, models and HUD.
    if (!IsAutoAliveMapEnemy() && changed && state == eMapAssetState::Normal && enemies) {
      enemies->GetAliveAnimate(self, skip_animation);
    }
  }
  if (Handle<MapVillageEnemyHud> hud = _map_hud.As<MapVillageEnemyHud>()) {
    const bool beaten = state == eMapAssetState::Disable;
    // A living group always shows as an enemy, whatever map state the server gave it.
    hud->SetHudState(beaten ? eMapAssetState::Disable : eMapAssetState::Enemy, skip_animation);
    // IsLocked looks only at the other groups, so the beaten case is excluded here to keep a lock
    // off a dead group.
    hud->SetLocked(!beaten && IsLocked());
    hud->SetBoss(_type == eEnemyGroupType::Boss);
    hud->SetLevel(_lv);
    hud->SetWuXingType(_wuxing_types);
    hud->SetExpandShow(_is_in_village, true);
    hud->SetForceInvisible(beaten || state == eMapAssetState::Invisible);
  }
}

// Creates the HUD once and returns the same one afterwards. While the map UI or the template is
// missing it returns an empty handle, and a later call can try again.
Handle<GlobalMapEventHud> EnemyGroupDefine::SetupHud() {
  if (_map_hud) return _map_hud;
  Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>();
  if (!ui) return {};
  const Handle<GameObject>& hud_template =
      MapAssetType() == eMapAssetType::EnemyInFuBen ? ui->_map_point_enemy_hud : ui->_map_village_enemy_hud;
  if (!hud_template) return {};
  Handle<GameObject> hud_object = GetEngine().Instantiate(*hud_template, ui->_map_hud_p ? &*ui->_map_hud_p : nullptr);
  _map_hud = hud_object->GetComponent<GlobalMapEventHud>();
  if (!_map_hud) return {};
  Handle<EnemyGroupDefine> self(this);
  _map_hud->Setup(
      _hud_point, GetName(), CurState(),
      [self] {
        // The callback is kept by the HUD, so the handle is tested at click time in case the group
        // is gone by then.
        if (self) self->OnHudClicked();
      },
      _icon, _lv);
  _map_hud->SetQuestState(_map_hud_quest_state);
  _map_hud->SetLvColor(GetTintColor());
  AttachCoActiveWithHud(_map_hud);
  _map_hud->SetForceInvisible(CurState() == eMapAssetState::Invisible);
  return _map_hud;
}

void EnemyGroupDefine::SetBelongIsland(Handle<MapEnemyDefine> island) {
  // The battle ground follows the island: an empty handle also clears `_battle_ground`, replacing
  // any value set before.
  _belong_island = island;
  _battle_ground = island ? island->GetIslandBattleGround() : std::string();
}

bool EnemyGroupDefine::IsAutoAliveMapEnemy() const {
  // The island's spawn policy decides, not the group's own `_spawn_type`.
  return _belong_island && _belong_island->_spawn_type == eEnemySpawnType::AutoAlive;
}

Handle<VillageDefine> EnemyGroupDefine::FindBelongVillage() const {
  // The village must sit exactly two levels up, on the parent of the group's parent; at any other
  // depth none is found.
  Handle<Transform> parent = Object().Transform().Parent();
  Handle<Transform> grand_parent = parent ? parent->Parent() : Handle<Transform>();
  return grand_parent ? grand_parent->Object().GetComponent<VillageDefine>() : Handle<VillageDefine>();
}

}  // namespace brevink
