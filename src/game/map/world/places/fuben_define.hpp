// FuBenDefine: a dungeon (fu ben) entrance. It unlocks by kills: every roaming enemy killed while the party
// is inside its range adds to its kill count, and it opens its dialog only once the count reaches the
// unlock count of the dungeon table. A touch plays one of its stories or opens a dungeon dialog.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/states/battle_map_state.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/map_object_types.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class SeaColorPoint;
class Texture;
class TrackingObjectWidget;

class FuBenDefine : public MapAssetDefine {
 public:
  static void Describe(Type<FuBenDefine>& type);

  /// The stored state, reading Disable while Normal and every group is dead (an empty list counts as all).
  using MapAssetDefine::CurState;
  eMapAssetState CurState() const override;
  void OnPlayerEnterDetectorRange(const Vector3& player_pos, Handle<PlayerInRangeDetector> detector) override;
  void OnPlayerExitDetectorRange(const Vector3& player_pos, Handle<PlayerInRangeDetector> detector) override;
  eMapAssetType MapAssetType() const override { return eMapAssetType::FuBen; }
  void Start() override;
  ePlayerMeetMapPointPostProcess OnPlayerMeetMapPoint() override;
  void SetState(eMapAssetState state, bool skip_animation) override;
  void RefreshState(bool skip_animation) override;
  Handle<GlobalMapEventHud> SetupHud() override;

  eMapAssetState CurBaseState() const { return MapAssetDefine::CurState(); }
  int32_t GetKillCountToUnlock() const;
  void AddKillCount();
  void ResetKillCount() { _kill_count = 0; }
  void NotifySubAssetStateChanged(bool skip_animation) { RefreshState(skip_animation); }
  void ShowTrackWidget();
  void HideTrackWidget();
  void RefreshProgress();

  eFuBenRefreshType _refresh_type = eFuBenRefreshType::Once;
  std::vector<Handle<MapAssetDefine>> _enemy_defines;
  Handle<Transform> _exit_point;
  Ref<Texture> _dialog_bg;
  eFuBenType _fb_type = eFuBenType::FuBen;
  std::string _locked_story;
  std::string _progress_not_full_story;
  std::string _disabled_story;
  std::string _force_action_story;
  Handle<SeaColorPoint> _sea_color_point;
  Handle<GameObject> _block_xieqi;
  Handle<TrackingObjectWidget> _track_widget;
  int32_t _kill_count = 0;
  std::vector<BattleMapStateDataSource> _battle_map_states;

 private:
  void PlayStory(const std::string& story_id);
};

}  // namespace brevink
