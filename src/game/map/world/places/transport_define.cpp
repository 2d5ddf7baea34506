/*
 * Runs a transport point from locked to open and shows its state on the model, the minimap and the
 * HUD. A touch plays a story, travels by a fixed id, opens the large map or asks the server to
 * open the point. While that opening is under way, _waiting_open keeps RefreshState away from the
 * area mask, so that the routine can fade it once the large map is on screen. Both a refusal and
 * the end of the routine must clear the flag.
 */
#include "game/map/world/places/transport_define.hpp"

#include "game/core/singleton.hpp"
#include "game/core/test_bed.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/points/map_points.hpp"
#include "game/map/tracking/tracking_object_map.hpp"
#include "game/map/world/map_hud_maker.hpp"
#include "game/map/world/map_links.hpp"
#include "game/map/world/map_requests.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

// The opening takes these in turn: the large map opens after 1 s, the mask starts to fade at 1.5 s
// and is done at about 2.5 s.
constexpr float kOpenWaitSeconds = 1.0f;
constexpr float kLargeMapWaitSeconds = 0.5f;
constexpr float kMaskFadeSeconds = 1.0f;

void OpenLargeMap() {
  if (Handle<MiniMap> minimap = FindQuietly<MiniMap>()) minimap->OnClickOpenLargeMap();
}

}  // namespace

void TransportObjDefine::Describe(Type<TransportObjDefine>& type) {
  type.Base<Component>()
      .Field("_exit_point", &TransportObjDefine::_exit_point)
      .Field("_active_part", &TransportObjDefine::_active_part)
      .Field("_disactive_part", &TransportObjDefine::_disactive_part);
}

void TransportDefine::Describe(Type<TransportDefine>& type) {
  type.Base<MapAssetDefine>()
      .Field("_mask_id", &TransportDefine::_mask_id)
      .Field("_transport_obj", &TransportDefine::_transport_obj)
      .Field("_locked_story", &TransportDefine::_locked_story)
      .Method("GetExitPosition", &TransportDefine::GetExitPosition);
}

// Falls back to the point's own position until RefreshState has made the model, or when the model
// has no exit point.
Vector3 TransportDefine::GetExitPosition() const {
  if (_transport && _transport->_exit_point) return _transport->_exit_point->Position();
  return GetTransform().Position();
}

void TransportDefine::SetState(eMapAssetState state, bool skip_animation) {
  MapAssetDefine::SetState(state, skip_animation);
  RefreshState(skip_animation);
}

void TransportDefine::RefreshState(bool /*skip_animation*/) {
  // The model is made on the first refresh, as a child of this point. Its template must carry a
  // TransportObjDefine, since a set _transport is what prevents a second copy.
  if (!_transport && _transport_obj) {
    _transport = GetEngine().Instantiate(*_transport_obj, &GetTransform())->GetComponent<TransportObjDefine>();
  }
  const eMapAssetState state = CurState();
  const bool open = state == eMapAssetState::Actived;
  if (_transport) {
    if (_transport->_active_part) _transport->_active_part->SetActive(open);
    if (_transport->_disactive_part) _transport->_disactive_part->SetActive(!open);
  }
  bool available = open;
  if (open) {
    HideTrackingWidget();
  } else {
    // A player who already stands in range causes no new enter event, so the widget is shown from
    // here.
    if (_player_in_range_detector && _player_in_range_detector->_is_player_in_range == 1) ShowTrackingWidget();
    Handle<TestBed> bench = TestBed::Instance();
    // The test bed can make a closed point available on the minimap; the model, the mask and the
    // HUD still follow the real state.
    available = bench && bench->_force_transport_valid;
  }
  Handle<MiniMap> minimap = FindQuietly<MiniMap>();
  if (minimap) minimap->RefreshWidget(_uni_id, available);
  // A negative _mask_id means no mask. During an opening this is skipped, because a change with
  // duration 0 would remove the mask before the routine could fade it.
  if (!_waiting_open && _mask_id >= 0 && minimap) minimap->SetAreaMaskState(_mask_id, !open, 0);
  if (_map_hud) _map_hud->SetHudState(state, true);
}

// Returns true when the id has its own journey, which then replaces the normal touch. The ids must
// match those set on the map's points; an unlisted id, or a missing map control, falls through to
// the normal path.
bool TransportDefine::TravelBySpecialId() {
  Handle<GlobalMapControl> map = GlobalMapControl::Instance();
  if (!map) return false;
  switch (_uni_id) {
    case 4500: map->OnClickTransportToMengJing(false); return true;
    case 4516: map->OnClickTransportToHuanQingMiJing(); return true;
    case 4600: map->OnClickTransportToYunHaiZhou(false, 4500); return true;
    case 4601: map->OnClickTransportToYunHaiZhou(true, 4516); return true;
    case 4602: map->OnClickTransportToYunHaiZhou(true, 4515); return true;
    case 4603: map->OnClickTransportToYouMing(); return true;
    default: return false;
  }
}

ePlayerMeetMapPointPostProcess TransportDefine::OnPlayerMeetMapPoint() {
  constexpr auto kHandled = ePlayerMeetMapPointPostProcess::StopWalk;
  // A locked point without a story is not stopped here and goes on like any other point that is
  // not yet open.
  if (CurState() == eMapAssetState::Locked && !_locked_story.empty()) {
    map_links::PlayStory(_locked_story);
    return kHandled;
  }
  if (TravelBySpecialId()) return kHandled;
  // Comes after the special journeys, so those do not save a position here.
  if (Handle<GlobalMapControl> map = GlobalMapControl::Instance()) map->SavePlayerPosition(_uni_id);
  if (CurState() == eMapAssetState::Actived) {
    OpenLargeMap();
    return kHandled;
  }
  // Set before the request goes out, so that a state change arriving before the items callback
  // already finds the mask reserved for the fade.
  _waiting_open = true;
  const Handle<TransportDefine> self(this);
  map_requests::GetMapAsset(_uni_id, map_requests::OnItems::Bind(self, &TransportDefine::OnTransportOpened),
                            map_requests::OnErrorCode::Bind(self, &TransportDefine::OnOpenRequestOver));
  return kHandled;
}

// The items are not used; their arrival just marks the point as opened.
void TransportDefine::OnTransportOpened(std::vector<Ref<ItemBase>> /*items*/) { StartRoutine(WaitTransportOpenAsyc()); }

void TransportDefine::OnOpenRequestOver(int32_t error_code) {
  // On success the flag stays set, since WaitTransportOpenAsyc clears it after its waits.
  if (error_code != 0) _waiting_open = false;
}

Routine TransportDefine::WaitTransportOpenAsyc() {
  co_await Seconds(kOpenWaitSeconds);
  OpenLargeMap();
  co_await Seconds(kLargeMapWaitSeconds);
  // Cleared before the mask is handled, so that later refreshes control the mask again.
  _waiting_open = false;
  if (_mask_id >= 0) {
    if (Handle<MiniMap> minimap = FindQuietly<MiniMap>()) {
      // The state is read afresh after the waits. If the point is not Actived yet, the mask stays,
      // and a later refresh removes it without a fade.
      minimap->SetAreaMaskState(_mask_id, CurState() != eMapAssetState::Actived, kMaskFadeSeconds);
    }
  }
}

void TransportDefine::ShowTrackingWidget() {
  // Made once and then reused; if no tracking map or widget is available, the next call tries
  // again.
  if (!_tracking_widget) {
    Handle<TrackingObjectMap> tracking = FindQuietly<TrackingObjectMap>();
    if (!tracking) return;
    _tracking_widget = tracking->AddTrackObject(_uni_id, Handle<Transform>(&GetTransform()),
                                                eTrackingObjectType::PlayerInRange, _tracking_object_widget_obj);
  }
  if (!_tracking_widget) return;
  _tracking_widget->Object().SetActive(true);
  // Plays on each call, so a refresh with the player in range makes the widget shine again.
  _tracking_widget->PlayShineEffect();
}

void TransportDefine::HideTrackingWidget() {
  if (_tracking_widget) _tracking_widget->Object().SetActive(false);
}

void TransportDefine::OnPlayerEnterDetectorRange(const Vector3& /*player_pos*/,
                                                 Handle<PlayerInRangeDetector> /*detector*/) {
  if (CurState() != eMapAssetState::Actived) ShowTrackingWidget();
}

void TransportDefine::OnPlayerExitDetectorRange(const Vector3& /*player_pos*/,
                                                Handle<PlayerInRangeDetector> /*detector*/) {
  // Hides whatever the state, since the point may have opened while the player was in range.
  HideTrackingWidget();
}

Handle<GlobalMapEventHud> TransportDefine::SetupHud() {
  Handle<TransportDefine> self(this);
  return MakeMapHud(*this, _map_hud_obj, GetName(), CurState(), [self] {
    // The click sends the player to the point instead of opening it from afar; the touch logic
    // stays in OnPlayerMeetMapPoint.
    if (self) self->MovePlayerToMeetPoint();
  });
}

}  // namespace brevink

BREVINK_TYPE(brevink::TransportObjDefine)
BREVINK_TYPE(brevink::TransportDefine)
