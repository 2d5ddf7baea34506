/*
 * Takes a plant point from untouched to collected and keeps its look in step. Both the hero's
 * arrival and the sweep enter HandleMeetMapPointEvent, which checks the sender against a bit set,
 * moves the extra state on, redraws and, at the last step, plays the collecting. PlantDefine holds
 * the state, and PlantDefineContent draws it and owns the hanging collectable until Collect lets
 * it go. SetState starts the extra state over from its original value.
 */
#include "game/map/world/points/plant_define.hpp"

#include "game/core/behaviours/followers.hpp"
#include "game/core/singleton.hpp"
#include "game/core/sound_manager.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/map_hud_maker.hpp"
#include "game/map/world/map_links.hpp"
#include "game/map/world/map_requests.hpp"
#include "game/map/world/points/shen_shi_tan_cha_effect.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

// Float positions may never match exactly, so being this close counts as arrived.
constexpr float kArrivalDistance = 0.1f;

// The handles are taken by value because the routine outlives its caller. It ends when either
// object disappears; if only the target is gone, the collectable is destroyed where it is.
Routine RemoveOnArrival(Handle<Transform> collectable, Handle<Transform> target) {
  while (collectable && target && Distance(collectable->Position(), target->Position()) > kArrivalDistance) {
    co_await NextFrame();
  }
  if (collectable) Destroy(collectable->Object());
}

}  // namespace

void PlantDefineContent::Describe(Type<PlantDefineContent>& type) {
  type.Base<Component>()
      .Field("_images", &PlantDefineContent::_images)
      .Field("_collectable_p", &PlantDefineContent::_collectable_p)
      .Field("_collectable_obj", &PlantDefineContent::_collectable_obj)
      .Field("_block_player", &PlantDefineContent::_block_player)
      .Field("_hide_content_when_collected", &PlantDefineContent::_hide_content_when_collected)
      .Field("_not_follow_collect", &PlantDefineContent::_not_follow_collect);
}

// Only Normal shows the plant in full colour with a collectable; every other state greys it and
// hides the HUD.
void PlantDefineContent::RefreshState(PlantDefine& define, bool /*skip_animation*/) {
  const bool normal = define.CurState() == eMapAssetState::Normal;
  if (!normal) {
    define.SetHudForceInvisible(true);
    for (const Handle<MeshRenderer>& image : _images) {
      if (image && image->GetMaterial()) image->GetMaterial()->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    }
    // Affects only a collectable still hanging here. One already flying to the hero has left
    // _collectable, so this refresh can't cut its flight short.
    if (_collectable) Destroy(*_collectable);
    _collectable = {};
  } else {
    if (define._hud_point) {
      define.SetupHud();
      // A Normal plant that is still Inactive gets its HUD but keeps it hidden until a meeting
      // makes it Active.
      define.SetHudForceInvisible(define.CurExtraState() == eMapPlantExtraState::Inactive);
    }
    for (const Handle<MeshRenderer>& image : _images) {
      if (image && image->GetMaterial()) image->GetMaterial()->SetColor(Color(1, 1, 1, 1));
    }
    // Fills an empty place whenever the state is Normal, so a refresh after Collect but before the
    // state changes would hang a second collectable.
    if (!_collectable && _collectable_obj && _collectable_p) {
      _collectable = GetEngine().Instantiate(*_collectable_obj, &*_collectable_p);
    }
  }
  if (_hide_content_when_collected) Object().SetActive(normal);
}

void PlantDefineContent::Collect(Handle<Transform> follow_target) {
  if (!_collectable) return;
  Handle<GameObject> collectable = _collectable;
  // Cleared before anything else, so a second call returns at the top and RefreshState no longer
  // treats the flying object as its own.
  _collectable = {};
  collectable->Transform().SetParent(nullptr, true);
  if (_not_follow_collect || !follow_target) {
    Destroy(*collectable);
    return;
  }
  // The collectable becomes a sibling of the target instead of staying under the plant, which may
  // be hidden while it flies. A target without a parent puts it at the top level.
  collectable->Transform().SetParent(follow_target->Parent() ? &*follow_target->Parent() : nullptr, true);
  Handle<SmoothFollow> follow = collectable->AddComponent<SmoothFollow>();
  follow->_target = follow_target;
  follow->_move_speed = kFollowSpeed;
  StartRoutine(RemoveOnArrival(Handle<Transform>(&collectable->Transform()), follow_target));
}

void PlantDefine::Describe(Type<PlantDefine>& type) {
  type.Base<MapAssetDefine>()
      .Field("_plant_category", &PlantDefine::_plant_category)
      .Field("_original_extra_state", &PlantDefine::_original_extra_state)
      .Field("_from_inactive_to_active_condition", &PlantDefine::_from_inactive_to_active_condition)
      .Field("_from_active_to_collecting_condition", &PlantDefine::_from_active_to_collecting_condition)
      .Field("_content_obj", &PlantDefine::_content_obj)
      .Field("_disabled_story", &PlantDefine::_disabled_story)
      .Field("_sound_when_get", &PlantDefine::_sound_when_get)
      .Field("_collect_effect", &PlantDefine::_collect_effect)
      .Field("_meet_story", &PlantDefine::_meet_story)
      .Method("OnHudClicked", &PlantDefine::OnHudClicked);
}

// ResetToOrigin is a marker, not a real step: a new plant holds it and so reads as its
// _original_extra_state, Inactive by default. SetCurExtraState replaces the marker on writing.
eMapPlantExtraState PlantDefine::CurExtraState() const {
  return _cur_extra_state == eMapPlantExtraState::ResetToOrigin ? _original_extra_state : _cur_extra_state;
}

void PlantDefine::SetCurExtraState(eMapPlantExtraState state) {
  _cur_extra_state = state == eMapPlantExtraState::ResetToOrigin ? _original_extra_state : state;
}

// With a set of 3, a sender of value 2 gives 3 & 2 = 2 and is accepted; with a set of 1 it gives 0
// and is refused. The default set 0 accepts no sender.
bool PlantDefine::ConditionAccepts(int32_t condition_set, eMapPlantStateTransitCondition sender) {
  return (condition_set & static_cast<int32_t>(sender)) != 0;
}

void PlantDefine::SetState(eMapAssetState state, bool skip_animation) {
  MapAssetDefine::SetState(state, skip_animation);
  // Must precede RefreshState, which reads the extra state to decide whether the HUD is hidden.
  // Setting the same state again also restarts the steps.
  SetCurExtraState(_original_extra_state);
  RefreshState(skip_animation);
}

// Takes one step per event: a sender found in both sets still needs two meetings, one to activate
// and one to collect. In Collecting the default case refuses everything, so one plant isn't
// claimed twice.
bool PlantDefine::HandleMeetMapPointEvent(eMapPlantStateTransitCondition sender, Handle<ShenShiTanChaEffect> effect) {
  switch (CurExtraState()) {
    case eMapPlantExtraState::Inactive:
      if (!ConditionAccepts(_from_inactive_to_active_condition, sender)) return false;
      SetCurExtraState(eMapPlantExtraState::Active);
      RefreshState(true);
      return true;
    case eMapPlantExtraState::Active: break;
    default: return false;
  }
  if (!ConditionAccepts(_from_active_to_collecting_condition, sender)) return false;
  // A plant with a meet story stays Active and claims nothing here, so the next accepted meeting
  // plays the story again.
  if (!_meet_story.empty()) {
    map_links::PlayStory(_meet_story);
    return true;
  }
  // Only a notice; collecting goes on with a nearly full bag.
  if (map_links::IsBagAlmostFull()) map_links::ShowTip("tip_bag_almost_full");
  SetCurExtraState(eMapPlantExtraState::Collecting);
  // Has to run before Collect: the map state can still be Normal here, and a refresh afterwards
  // would hang a new collectable.
  RefreshState(true);
  // The sweep's finds are recorded on its effect and send no claim from here, while a plant the
  // hero walks into is claimed from the server at once.
  if (sender == eMapPlantStateTransitCondition::OnShenShiMeet) {
    if (effect) effect->RecordMapLingQi(_uni_id);
  } else {
    map_requests::GetMapAsset(_uni_id, nullptr);
  }
  Collect();
  return true;
}

// Stops the walk only if the event was taken and the content blocks the player; mere activation
// counts as taken too. Outside Normal, a disabled story is played if there is one.
ePlayerMeetMapPointPostProcess PlantDefine::OnPlayerMeetMapPoint() {
  if (CurState() == eMapAssetState::Normal) {
    const bool taken = HandleMeetMapPointEvent(eMapPlantStateTransitCondition::OnPlayerMeet, {});
    return taken && _content && _content->_block_player ? ePlayerMeetMapPointPostProcess::StopWalk
                                                        : ePlayerMeetMapPointPostProcess::ContinueWalk;
  }
  if (!_disabled_story.empty()) {
    map_links::PlayStory(_disabled_story);
    return ePlayerMeetMapPointPostProcess::StopWalk;
  }
  return ePlayerMeetMapPointPostProcess::ContinueWalk;
}

// A sweep without an effect or a caster is ignored.
void PlantDefine::OnShenShiMeetMapPoint(Handle<ShenShiTanChaEffect> effect) {
  if (effect && effect->_caster) HandleMeetMapPointEvent(eMapPlantStateTransitCondition::OnShenShiMeet, effect);
}

void PlantDefine::RefreshState(bool skip_animation) {
  MapAssetDefine::RefreshState(skip_animation);
  // The content is made on the first refresh and kept, so later refreshes only restyle it.
  if (!_content && _content_obj) {
    _content = GetEngine().Instantiate(*_content_obj, &GetTransform())->GetComponent<PlantDefineContent>();
  }
  if (_content) _content->RefreshState(*this, skip_animation);
  if (_minimap_widget) {
    if (Handle<MiniMap> minimap = FindQuietly<MiniMap>()) {
      // The minimap follows the map state alone; Inactive or Collecting makes no difference to it.
      minimap->RefreshWidget(_uni_id, CurState() == eMapAssetState::Normal);
    }
  }
}

// Plays only the local show. Without a main hero nothing is seen or heard, but the claim or record
// made by the caller stands.
void PlantDefine::Collect() {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  Handle<UnitModelControl> hero = map ? map->GetMainHero() : Handle<UnitModelControl>();
  if (!hero) return;
  // Flies to the hero's centre point when the model has one, else to the model's own transform.
  Handle<Transform> follow = hero->_center_point ? hero->_center_point : Handle<Transform>(&hero->GetTransform());
  if (_content) _content->Collect(follow);
  if (!_sound_when_get.empty()) {
    if (Handle<SoundManager> sound = FindQuietly<SoundManager>()) sound->PlaySound(_sound_when_get);
  }
  if (_collect_effect) GetEngine().Instantiate(*_collect_effect, &GetTransform());
}

Handle<GlobalMapEventHud> PlantDefine::SetupHud() {
  Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>();
  Handle<PlantDefine> self(this);
  return MakeMapHud(*this, HudTemplateOr(*this, ui ? ui->_map_point_plant_hud : Handle<GameObject>()), GetName(),
                    CurState(), [self] {
                      if (self) self->OnHudClicked();
                    });
}

// A click only sends the player over; the conditions are checked on arrival.
void PlantDefine::OnHudClicked() { MovePlayerToMeetPoint(); }

void MineDefine::Describe(Type<MineDefine>& type) {
  type.Base<MapAssetDefine>().Method("OnHudClicked", &MineDefine::OnHudClicked);
}

void MineDefine::OnHudClicked() {
  // The handler ignores the items it receives, so the gain has no further effect in this class.
  map_requests::GetMapAsset(_uni_id, map_requests::OnItems::Keyed([](std::vector<Ref<ItemBase>>) {}));
}

}  // namespace brevink

BREVINK_TYPE(brevink::PlantDefineContent)
BREVINK_TYPE(brevink::PlantDefine)
BREVINK_TYPE(brevink::MineDefine)
