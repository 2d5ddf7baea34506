// TransportDefine: a teleport gate on the world map. It is closed until the player first reaches it; the
// first touch asks the server to open it, and once open a touch opens the large map to choose another
// open gate. Opening also lifts the matching area mask of the minimap. A few fixed ids lead to special
// places instead. The gate model (TransportObjDefine) carries the exit point at which travellers arrive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/map/assets/map_asset_define.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class ItemBase;
class TrackingObjectWidget;

class TransportObjDefine : public Component {
 public:
  static void Describe(Type<TransportObjDefine>& type);

  Handle<Transform> _exit_point;
  Handle<GameObject> _active_part;
  Handle<GameObject> _disactive_part;
};

class TransportDefine : public MapAssetDefine {
 public:
  static void Describe(Type<TransportDefine>& type);

  void OnPlayerEnterDetectorRange(const Vector3& player_pos, Handle<PlayerInRangeDetector> detector) override;
  void OnPlayerExitDetectorRange(const Vector3& player_pos, Handle<PlayerInRangeDetector> detector) override;
  eMapAssetType MapAssetType() const override { return eMapAssetType::Transport; }
  ePlayerMeetMapPointPostProcess OnPlayerMeetMapPoint() override;
  void SetState(eMapAssetState state, bool skip_animation) override;
  void RefreshState(bool skip_animation) override;
  Handle<GlobalMapEventHud> SetupHud() override;

  Vector3 GetExitPosition() const;
  void OnTransportOpened(std::vector<Ref<ItemBase>> items);
  Routine WaitTransportOpenAsyc();
  void ShowTrackingWidget();
  void HideTrackingWidget();
  /// Clears the wait for an open reply (the map reset: a dropped reply would keep the mask for good).
  void ResetWaitingOpen() { _waiting_open = false; }

  int32_t _mask_id = -1;
  Handle<GameObject> _transport_obj;
  Handle<TransportObjDefine> _transport;
  std::string _locked_story;
  bool _waiting_open = false;
  Handle<TrackingObjectWidget> _tracking_widget;

 private:
  bool TravelBySpecialId();
  /// The end of the open request: a refused one opens nothing, so its wait ends here.
  void OnOpenRequestOver(int32_t error_code);
};

}  // namespace brevink
