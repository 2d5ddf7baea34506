/*
 * Builds a village's island and sub-assets, keeps its HUD and map widgets in step with its state,
 * and decides what happens when the player walks into it. CurState() drives nearly everything: as
 * a number it indexes _states, and the object found there supplies sub-assets, name and talk.
 * State changes flow from SetState through RefreshState to NotifyVillageAssetStateChanged, which
 * works out whether the HUD still has something to announce. SetupIsland must come before the HUD
 * is made, since it may replace _hud_point.
 */
#include "game/map/world/village/village_define.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "game/battle/enemy_group_define.hpp"
#include "game/core/singleton.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/minimap/map_widget.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/points/map_points.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/map_hud_maker.hpp"
#include "game/map/world/map_links.hpp"
#include "game/map/world/places/chest_define.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

constexpr float kVillageZOrigin = 1400;
constexpr int32_t kVillageZSpan = 2800;
constexpr int32_t kMaxVillageLevel = 100;

/// The distinct, existing state objects of a village, in entry order.
std::vector<Handle<VillageState>> DistinctStates(const std::vector<Handle<VillageState>>& states) {
  std::vector<Handle<VillageState>> distinct;
  for (const Handle<VillageState>& state : states) {
    // Entries A, empty, B, A give A, B.
    if (state && std::find(distinct.begin(), distinct.end(), state) == distinct.end()) distinct.push_back(state);
  }
  return distinct;
}

}  // namespace

void VillageState::Describe(Type<VillageState>& type) {
  type.Base<Component>()
      .Field("_name", &VillageState::_name)
      .Field("_sub_assets", &VillageState::_sub_assets)
      .Field("_talks", &VillageState::_talks)
      .Method("InitAllSubAsset", &VillageState::InitAllSubAsset);
}

// Passing true takes in inactive objects too, which matters because RefreshState switches off the
// states that are not current.
void VillageState::InitAllSubAsset() { _sub_assets = Object().GetComponentsInChildren<MapAssetDefine>(true); }

void VillageDefine::Describe(Type<VillageDefine>& type) {
  type.Base<MapAssetDefine>()
      .Field("_exit_point", &VillageDefine::_exit_point)
      .Field("_camera_offset", &VillageDefine::_camera_offset)
      .Field("_camera_rotate", &VillageDefine::_camera_rotate)
      .Field("_camera_size", &VillageDefine::_camera_size)
      .Field("_sea_color_point", &VillageDefine::_sea_color_point)
      .Field("_states", &VillageDefine::_states)
      .Field("_island_size", &VillageDefine::_island_size)
      .Field("_battle_ground_index", &VillageDefine::_battle_ground_index)
      .Field("_battle_ground", &VillageDefine::_battle_ground)
      .Field("_island_name", &VillageDefine::_island_name)
      .Field("_normal_subs", &VillageDefine::_normal_subs)
      .Field("_level_min", &VillageDefine::_level_min)
      .Field("_level_max", &VillageDefine::_level_max)
      .Field("_locked_story", &VillageDefine::_locked_story)
      .Field("_actived_story", &VillageDefine::_actived_story)
      .Method("GetStateName", &VillageDefine::GetStateName)
      .Method("IsTransportAvailable", &VillageDefine::IsTransportAvailable);
}

int32_t VillageDefine::LevelOfPositionZ(float z) {
  // Worked values: z = 0 gives 1400 * 100 / 2800 + 1 = 51; z = 1400 gives 101, which the clamp
  // cuts to 100; z = -1500 gives -3 + 1 = -2, which it raises to 1.
  const int32_t shifted = static_cast<int32_t>(std::trunc(z + kVillageZOrigin));
  return std::clamp(shifted * 100 / kVillageZSpan + 1, 1, kMaxVillageLevel);
}

// SetupHud calls SetupIsland again if there is no HUD yet. For a named island that has loaded, the
// first pass builds it and this second one takes the short branch, which is where chests get their
// HUDs.
void VillageDefine::Setup() {
  SetupIsland();
  SetupHud();
}

// Runs in one of two ways. A village without an island name, or with its island already made, just
// hands HUDs and battle ground data to its existing sub-assets. Otherwise the island is loaded,
// its layout values overwrite the village's own, and the sub-assets are created on its slots. A
// template that fails to load leaves _island empty, so a later call tries again.
void VillageDefine::SetupIsland() {
  // One object may serve several states; visiting it once keeps its sub-assets from being set up
  // repeatedly.
  const std::vector<Handle<VillageState>> states = DistinctStates(_states);
  if (_island_name.empty() || _island) {
    for (const Handle<VillageState>& state : states) {
      for (const Handle<MapAssetDefine>& sub : state->_sub_assets) {
        if (Handle<EnemyGroupDefine> group = sub.As<EnemyGroupDefine>()) {
          group->SetupHud();
          group->_battle_ground_index = _battle_ground_index;
          group->_battle_ground = _battle_ground;
        } else if (Handle<ChestInVillageDefine> chest = sub.As<ChestInVillageDefine>()) {
          chest->SetupHud();
        }
      }
    }
    return;
  }
  Handle<GameObject> island_template = GetEngine().Service<Resources>().LoadTemplate("Island/" + _island_name);
  if (!island_template) return;
  _island = GetEngine().Instantiate(*island_template, &GetTransform())->GetComponent<IslandDefine>();
  if (!_island) return;
  _hud_point = _island->_hud_point;
  // The level comes from the village's own place on the map, not from the island, and is given to
  // the enemy groups below.
  _cur_level = LevelOfPositionZ(GetTransform().LocalPosition().z);
  _exit_point = _island->_exit_point;
  _camera_offset = _island->_camera_offset;
  _camera_rotate = _island->_camera_rotate;
  _camera_size = _island->_camera_size;
  _island_size = _island->_island_size;
  _battle_ground_index = _island->_battle_ground_index;
  _battle_ground = _island->_battle_ground;

  // The new sub-assets are parented to the first state object and listed there, so without one
  // nothing is created.
  if (!_normal_subs.empty() && !_states.empty() && _states.front()) {
    std::vector<Handle<MapAssetDefine>> placed;
    for (const SubAssetDefine& sub : _normal_subs) {
      Handle<GameObject> source = sub._obj;
      if (!source) continue;
      // A source holding a random group stands for one of its enemy groups, drawn anew each time
      // the island is built. If the drawn entry is empty, the source itself is instantiated.
      if (Handle<EnemyRandomGroup> random = source->GetComponent<EnemyRandomGroup>();
          random && !random->_enemy_groups.empty()) {
        const int32_t pick = GetEngine().Random().Range(0, static_cast<int32_t>(random->_enemy_groups.size()));
        if (const Handle<EnemyGroupDefine>& chosen = random->_enemy_groups[static_cast<size_t>(pick)]) {
          source = Handle<GameObject>(&chosen->Object());
        }
      }
      Handle<GameObject> made = GetEngine().Instantiate(*source, &_states.front()->GetTransform());
      Handle<MapAssetDefine> asset = made->GetComponent<MapAssetDefine>();
      if (!asset) continue;
      // Slots are counted by assets placed, not by entries read, so a skipped entry leaves no gap:
      // with the second of three sources missing, the third takes slot 1. Assets beyond the last
      // slot, or whose slot is empty, stay where they were instantiated.
      const size_t k = placed.size();
      if (k < _island->_slots.size() && _island->_slots[k]) {
        made->Transform().SetPosition(_island->_slots[k]->Position());
        made->Transform().SetLocalRotation(_island->_slots[k]->LocalRotation());
      }
      placed.push_back(asset);
    }
    // Replaces whatever list the first state had, so the loop below sees the created assets.
    _states.front()->_sub_assets = placed;
  }
  for (const Handle<VillageState>& state : DistinctStates(_states)) {
    for (const Handle<MapAssetDefine>& sub : state->_sub_assets) {
      if (Handle<EnemyGroupDefine> group = sub.As<EnemyGroupDefine>()) {
        // The level is set before the HUD, so the HUD is made for a group that already has it.
        group->SetLv(_cur_level);
        group->SetupHud();
        group->_battle_ground_index = _battle_ground_index;
        group->_battle_ground = _battle_ground;
      } else if (Handle<ChestInVillageDefine> chest = sub.As<ChestInVillageDefine>()) {
        // Chests take their id from the village's _uni_id here; their HUDs wait for the next
        // SetupIsland call or for the village to be opened.
        chest->InitId(_uni_id);
      }
    }
  }
}

// May return an empty handle, either because there are no states or because the chosen entry is
// empty, so callers test the result.
Handle<VillageState> VillageDefine::GetCurState() const {
  if (_states.empty()) {
    LogError("No State In Village!");
    return {};
  }
  // A lone state object serves every map state, whatever CurState() is.
  if (_states.size() == 1) return _states.front();
  const int32_t index = static_cast<int32_t>(CurState());
  // A server state is any integer: a negative one is out of bounds too.
  if (index < 0 || static_cast<size_t>(index) >= _states.size()) {
    LogError("Village State Out Bound:" + std::to_string(index));
    return _states.front();
  }
  return _states[static_cast<size_t>(index)];
}

std::vector<Handle<MapAssetDefine>> VillageDefine::GetSubAssets() const {
  Handle<VillageState> state = GetCurState();
  return state ? state->_sub_assets : std::vector<Handle<MapAssetDefine>>();
}

std::string VillageDefine::GetStateName() const {
  Handle<VillageState> state = GetCurState();
  return state ? state->_name : std::string();
}

std::vector<Ref<TalkContent>> VillageDefine::GetStateTalk() const {
  Handle<VillageState> state = GetCurState();
  return state ? state->_talks : std::vector<Ref<TalkContent>>();
}

Handle<GlobalMapEventHud> VillageDefine::SetupHud() {
  // With a HUD in place the island step is skipped as well.
  if (_map_hud) return _map_hud;
  // The island's _hud_point has to be in place before MakeMapHud works on this village.
  SetupIsland();
  Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>();
  Handle<VillageDefine> self(this);
  Handle<GlobalMapEventHud> hud = MakeMapHud(
      *this, HudTemplateOr(*this, ui ? ui->_map_point_hud : Handle<GameObject>()), GetName(), CurState(), [self] {
        if (self) self->MovePlayerToMeetPoint();
      });
  if (hud) AttachCoActiveWithHud(hud);
  return hud;
}

void VillageDefine::SetState(eMapAssetState state, bool skip_animation) {
  MapAssetDefine::SetState(state, skip_animation);
  RefreshState(skip_animation);
}

void VillageDefine::RefreshState(bool skip_animation) {
  const eMapAssetState state = CurState();
  MapAssetDefine::RefreshState(skip_animation);
  const int32_t index = static_cast<int32_t>(state);
  // Stricter than GetCurState: an index outside the list changes no object. A village with one
  // state object and a state numbered 2 keeps that object as it is, while GetCurState still
  // returns it.
  if (index >= 0 && static_cast<size_t>(index) < _states.size()) {
    // All go off before the current one goes on. Doing both in one pass would let a later entry
    // for the same object switch it off again.
    for (const Handle<VillageState>& each : _states) {
      if (each) each->Object().SetActive(false);
    }
    if (Handle<VillageState> current = _states[static_cast<size_t>(index)]) {
      current->Object().SetActive(true);
      for (const Handle<MapAssetDefine>& sub : current->_sub_assets) {
        if (sub) sub->RefreshQuestState();
      }
    }
  }
  Handle<MiniMap> minimap = FindQuietly<MiniMap>();
  // A hidden village leaves here, so its titles are not updated until a refresh in another state.
  if (state == eMapAssetState::Invisible) {
    SetHudForceInvisible(true);
    if (minimap) minimap->UpdateWidgetState(_uni_id, false);
    return;
  }
  SetHudForceInvisible(false);
  const std::string title = GetName();
  if (_map_hud) _map_hud->SetHudName(title);
  if (minimap) minimap->UpdateWidgetState(_uni_id, true);
  if (_large_map_widget) _large_map_widget->SetTitle(title);
  if (_small_map_widget) _small_map_widget->SetTitle(title);
  // Has to follow the lifting of the forced hide; it then sets the HUD to Normal or Disable by
  // content. The animation is skipped here whatever the caller asked for.
  NotifyVillageAssetStateChanged(Handle<MapAssetDefine>(this), true);
}

// Outside the Enemy state everything but Disable counts as valid. In the Enemy state some
// sub-asset must still be in its Normal state and be either a chest or an enemy group of a type
// other than Normal. Ordinary groups alone do not count: two of them beside a chest in state
// Disable give false.
bool VillageDefine::GetVillageHudValid() const {
  const eMapAssetState state = CurState();
  if (state != eMapAssetState::Enemy) return state != eMapAssetState::Disable;
  for (const Handle<MapAssetDefine>& sub : GetSubAssets()) {
    if (!sub || sub->CurState() != eMapAssetState::Normal) continue;
    if (Handle<EnemyGroupDefine> group = sub.As<EnemyGroupDefine>(); group && group->_type != eEnemyGroupType::Normal) {
      return true;
    }
    if (sub.As<ChestInVillageDefine>()) return true;
  }
  return false;
}

void VillageDefine::NotifyVillageAssetStateChanged(Handle<MapAssetDefine> /*sender*/, bool skip_animation) {
  // A hidden village keeps its HUD hidden: setting it Normal would lift the forced hide.
  if (CurState() == eMapAssetState::Invisible) return;
  // The HUD and the minimap get the same answer, so they cannot disagree about the village.
  const bool valid = GetVillageHudValid();
  if (_map_hud) _map_hud->SetHudState(valid ? eMapAssetState::Normal : eMapAssetState::Disable, skip_animation);
  if (Handle<MiniMap> minimap = FindQuietly<MiniMap>()) minimap->RefreshWidget(_uni_id, valid);
}

// Looks at the current state's groups alone and skips other kinds of sub-asset. A village without
// a matching group therefore returns true. With only_normal, living groups of other types do not
// make it false.
bool VillageDefine::IsAllEnemyDead(bool only_normal) const {
  for (const Handle<MapAssetDefine>& sub : GetSubAssets()) {
    Handle<EnemyGroupDefine> group = sub.As<EnemyGroupDefine>();
    if (!group || (only_normal && group->_type != eEnemyGroupType::Normal)) continue;
    if (!group->IsDead()) return false;
  }
  return true;
}

// Needs a large map widget that has an active part. An Enemy village qualifies once
// GetVillageHudValid turns false, that is, once no special group or chest remains in its Normal
// state.
bool VillageDefine::IsTransportAvailable() const {
  if (!_large_map_widget || !_large_map_widget->_active_part) return false;
  return CurState() != eMapAssetState::Enemy || !GetVillageHudValid();
}

void VillageDefine::SetMapWidget(Handle<MapWidget> large_map_widget, Handle<MapWidget> small_map_widget) {
  _large_map_widget = std::move(large_map_widget);
  _small_map_widget = std::move(small_map_widget);
}

void VillageDefine::EnterStep() {
  // Islands of this size close once every group is dead, whatever its type. One without groups
  // counts as cleared too.
  if (_island_size == kIslandSizeNoEntryWhenCleared && IsAllEnemyDead(false)) return;
  if (Handle<VillageUIManager> overlay = VillageUIManager::Instance())
    overlay->ShowVillige(Handle<VillageDefine>(this), false);
}

// StopWalk means the village dealt with the meeting; ContinueWalk lets the player walk on. Cases
// that break out of the switch fall back to the state's talk lines.
ePlayerMeetMapPointPostProcess VillageDefine::OnPlayerMeetMapPoint() {
  constexpr auto kHandled = ePlayerMeetMapPointPostProcess::StopWalk;
  constexpr auto kPasses = ePlayerMeetMapPointPostProcess::ContinueWalk;
  Handle<VillageDefine> self(this);
  switch (CurState()) {
    case eMapAssetState::Normal:
    case eMapAssetState::Enemy: {
      Handle<EnemyManager> enemies = FindQuietly<EnemyManager>();
      Handle<EnemyGroupDefine> boss = enemies ? enemies->GetBossByVillage(self) : Handle<EnemyGroupDefine>();
      // A living boss bars the way unless a quest asks for its kill. Without a quest manager no
      // such quest can be found, so the way stays barred.
      if (boss && !boss->IsDead()) {
        Handle<QuestDataManager> quests = FindQuietly<QuestDataManager>();
        if (!quests || quests->GetKillBossQuestData(boss->_uni_id).empty()) {
          if (Handle<GlobalMapControl> map = GlobalMapControl::Instance()) {
            map->BlockPlayer(Vector3(0, 0, 1), std::string());
          }
          return kHandled;
        }
      }
      // Entry is handed to TryQuestStory as a step and called directly only if that returns false,
      // so the two paths do not both open the village from here.
      auto enter = Delegate<void()>::Bind(self, &VillageDefine::EnterStep);
      if (!map_links::TryQuestStory(_uni_id, self, enter)) EnterStep();
      return kHandled;
    }
    case eMapAssetState::Locked:
      if (_locked_story.empty()) break;
      map_links::PlayStory(_locked_story, self);
      return kHandled;
    case eMapAssetState::Invisible: return kPasses;
    case eMapAssetState::Actived:
      if (_actived_story.empty()) break;
      // Opens the overlay right after starting the story, without the check in EnterStep that
      // turns the player away from cleared islands.
      map_links::PlayStory(_actived_story, self);
      if (Handle<VillageUIManager> overlay = VillageUIManager::Instance()) overlay->ShowVillige(self, false);
      return kHandled;
    default: break;
  }
  std::vector<Ref<TalkContent>> talks = GetStateTalk();
  // A state with neither story nor talk does not hold the player up.
  if (talks.empty()) return kPasses;
  map_links::ShowTalkLines(std::move(talks));
  return kHandled;
}

}  // namespace brevink

BREVINK_TYPE(brevink::VillageState)
BREVINK_TYPE(brevink::VillageDefine)
