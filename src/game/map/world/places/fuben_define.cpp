/*
 * Decides what a dungeon entrance shows and what a touch on it does, from its state and its kill
 * count. The state is derived on each read from the enemy groups, so RefreshState must run after a
 * group changes for the minimap, the HUD and the tracker to follow. Kills go through AddKillCount
 * to RefreshProgress, which updates the tracker and the blocking object together. The same count
 * is checked again on touch, before any quest story or dialog.
 */
#include "game/map/world/places/fuben_define.hpp"

#include <algorithm>

#include "game/core/singleton.hpp"
#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/points/map_points.hpp"
#include "game/map/tracking/tracking_object_map.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/map_hud_maker.hpp"
#include "game/map/world/map_links.hpp"
#include "game/map/world/map_state_complete.hpp"
#include "game/tables/map/dungeon_tables.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

void FuBenDefine::Describe(Type<FuBenDefine>& type) {
  type.Base<MapAssetDefine>()
      .Field("_refresh_type", &FuBenDefine::_refresh_type)
      .Field("_enemy_defines", &FuBenDefine::_enemy_defines)
      .Field("_exit_point", &FuBenDefine::_exit_point)
      .Field("_dialog_bg", &FuBenDefine::_dialog_bg)
      .Field("_fb_type", &FuBenDefine::_fb_type)
      .Field("_locked_story", &FuBenDefine::_locked_story)
      .Field("_progress_not_full_story", &FuBenDefine::_progress_not_full_story)
      .Field("_disabled_story", &FuBenDefine::_disabled_story)
      .Field("_force_action_story", &FuBenDefine::_force_action_story)
      .Field("_sea_color_point", &FuBenDefine::_sea_color_point)
      .Field("_block_xieqi", &FuBenDefine::_block_xieqi)
      .Field("_battle_map_states", &FuBenDefine::_battle_map_states)
      .Method("AddKillCount", &FuBenDefine::AddKillCount)
      .Method("ResetKillCount", &FuBenDefine::ResetKillCount)
      .Method("GetKillCountToUnlock", &FuBenDefine::GetKillCountToUnlock);
}

eMapAssetState FuBenDefine::CurState() const {
  const eMapAssetState stored = MapAssetDefine::CurState();
  if (stored != eMapAssetState::Normal) return stored;
  // A null group counts as alive, so one empty slot keeps the entrance Normal. With two groups,
  // Disable and Normal give Normal; once both are Disable, the entrance reads Disable. The stored
  // state is not changed, and CurBaseState still returns it.
  const bool all_dead = std::all_of(
      _enemy_defines.begin(), _enemy_defines.end(),
      [](const Handle<MapAssetDefine>& group) { return group && group->CurState() == eMapAssetState::Disable; });
  return all_dead ? eMapAssetState::Disable : stored;
}

int32_t FuBenDefine::GetKillCountToUnlock() const {
  std::vector<Ref<FuBenDataStatic>> rows = GlobalFuBenTable::Instance().GetDataByFuBenId(_uni_id);
  // No row, or a null first row, means that no kills are needed: the touch test and the block both
  // compare with 0 and let the player through.
  return rows.empty() || !rows.front() ? 0 : rows.front()->unlock;
}

void FuBenDefine::PlayStory(const std::string& story_id) {
  map_links::PlayStory(story_id, Handle<MapAssetDefine>(this));
}

// The order of the checks is the priority: state, kill count, quest story, forced story, then the
// dialog of the type. Moving a later check up would let it bypass the kill count.
ePlayerMeetMapPointPostProcess FuBenDefine::OnPlayerMeetMapPoint() {
  constexpr auto kHandled = ePlayerMeetMapPointPostProcess::StopWalk;
  switch (CurState()) {
    case eMapAssetState::Locked: PlayStory(_locked_story); return kHandled;
    case eMapAssetState::Disable:
      // This type keeps its dialog even when its enemies are dead. The other types play the forced
      // story, or the disabled story if there is none.
      if (_fb_type == eFuBenType::YouMingXuanFu) {
        map_links::ShowYouMingXuanFuDlg(Handle<FuBenDefine>(this));
      } else {
        PlayStory(_force_action_story.empty() ? _disabled_story : _force_action_story);
      }
      return kHandled;
    default: break;
  }
  // The count matters just for an entrance with a range detector. With an unlock count of 10, a
  // touch at 7 plays the story and a touch at 10 goes on.
  if (_player_in_range_detector && _kill_count < GetKillCountToUnlock()) {
    PlayStory(_progress_not_full_story);
    return kHandled;
  }
  // A quest story that starts takes the whole touch, so the dialog does not open over it.
  if (map_links::TryQuestStory(_uni_id, Handle<MapAssetDefine>(this))) return kHandled;
  if (!_force_action_story.empty()) {
    PlayStory(_force_action_story);
    return kHandled;
  }
  switch (_fb_type) {
    case eFuBenType::SuoYaoTa: map_links::ShowSuoYaoTaDlg(); return kHandled;
    case eFuBenType::YouMingXuanFu: map_links::ShowYouMingXuanFuDlg(Handle<FuBenDefine>(this)); return kHandled;
    case eFuBenType::FuBen:
    case eFuBenType::MiJing: map_links::ShowFuBenDlg(Handle<FuBenDefine>(this), false); return kHandled;
    // Types without a dialog: a value above 3 lets the player walk on, a lower one stops the walk
    // and shows nothing.
    default: return static_cast<int32_t>(_fb_type) > 3 ? ePlayerMeetMapPointPostProcess::ContinueWalk : kHandled;
  }
}

void FuBenDefine::SetState(eMapAssetState state, bool skip_animation) {
  MapAssetDefine::SetState(state, skip_animation);
  RefreshState(skip_animation);
}

void FuBenDefine::RefreshState(bool /*skip_animation*/) {
  // Until the server's states have arrived, nothing is touched, so a provisional state does not
  // reach the minimap or the HUD.
  if (!IsMapStateComplete()) return;
  // Reads the derived state, so the death of the last group takes the Disable branch although the
  // stored state is still Normal.
  const eMapAssetState state = CurState();
  Handle<MiniMap> minimap = FindQuietly<MiniMap>();
  if (state == eMapAssetState::Normal) {
    if (minimap) minimap->RefreshWidget(_uni_id, true);
    if (_sea_color_point) _sea_color_point->SetEnabled(true);
    RefreshProgress();
  } else if (state == eMapAssetState::Disable) {
    if (minimap) minimap->RefreshWidget(_uni_id, false);
    if (_sea_color_point) _sea_color_point->SetEnabled(false);
    HideTrackWidget();
    // A cleared dungeon opens its way whatever the kill count says.
    if (_block_xieqi) _block_xieqi->SetActive(false);
  } else if (state == eMapAssetState::Locked) {
    if (minimap) minimap->RefreshWidget(_uni_id, false);
  }
  // The HUD gets every state, also those without a branch above, and changes without animation.
  if (_map_hud) _map_hud->SetHudState(state, true);
}

void FuBenDefine::RefreshProgress() {
  const int32_t unlock = GetKillCountToUnlock();
  if (_track_widget) _track_widget->SetProgress(_kill_count, unlock);
  // The block stands while kills are lacking: with an unlock count of 5 it is active at 4 and gone
  // at 5.
  if (_block_xieqi) _block_xieqi->SetActive(_kill_count < unlock);
}

void FuBenDefine::AddKillCount() {
  // Kills count just while the derived state is Normal. The count is not capped and may pass the
  // unlock count; the tests use less-than, so this does no harm.
  if (CurState() != eMapAssetState::Normal) return;
  ++_kill_count;
  RefreshProgress();
}

void FuBenDefine::ShowTrackWidget() {
  // The widget is made on the first need and then reused. If the tracking map is not there yet,
  // the next call tries again.
  if (!_track_widget) {
    Handle<TrackingObjectMap> tracking = FindQuietly<TrackingObjectMap>();
    if (!tracking) return;
    _track_widget = tracking->AddTrackObject(_uni_id, Handle<Transform>(&GetTransform()),
                                             eTrackingObjectType::PlayerInRange, _tracking_object_widget_obj);
  }
  if (_track_widget) _track_widget->Object().SetActive(true);
  // Kills may have been added while the widget was hidden or not yet made, so its progress is
  // brought up to date here.
  RefreshProgress();
}

void FuBenDefine::HideTrackWidget() {
  if (_track_widget) _track_widget->Object().SetActive(false);
}

void FuBenDefine::OnPlayerEnterDetectorRange(const Vector3& /*player_pos*/,
                                             Handle<PlayerInRangeDetector> /*detector*/) {
  if (CurState() == eMapAssetState::Normal) ShowTrackWidget();
}

void FuBenDefine::OnPlayerExitDetectorRange(const Vector3& /*player_pos*/, Handle<PlayerInRangeDetector> /*detector*/) {
  // Outside Normal nothing is hidden here; RefreshState hides the widget itself when the entrance
  // turns Disable.
  if (CurState() == eMapAssetState::Normal) HideTrackWidget();
}

void FuBenDefine::Start() {
  MapAssetDefine::Start();
  SetupHud();
}

Handle<GlobalMapEventHud> FuBenDefine::SetupHud() {
  // An existing HUD is returned as it is, so Start and other callers can ask for it without making
  // a second one.
  if (_map_hud) return _map_hud;
  Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>();
  Handle<FuBenDefine> self(this);
  return MakeMapHud(*this, HudTemplateOr(*this, ui ? ui->_map_point_hud : Handle<GameObject>()), _name, CurState(),
                    [self] {
                      // A click on the HUD opens no dialog itself; it sends the player to the
                      // meeting point.
                      if (self) self->MovePlayerToMeetPoint();
                    });
}

BREVINK_TYPE(FuBenDefine)

}  // namespace brevink
