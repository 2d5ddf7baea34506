/*
 * Shows a map point in one of two looks and opens the area point dialog when the player reaches
 * it. A state change goes through the base class first and then RefreshState, which picks the look
 * from CurState(). The HUD carries the point's name and state, and a click on it walks the player
 * to the point.
 */
#include "game/battle/enemy_group_define.hpp"
#include "game/core/singleton.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/map_hud_maker.hpp"
#include "game/map/world/map_links.hpp"
#include "game/map/world/points/building_define.hpp"
#include "platform/engine/game_object.hpp"

namespace brevink {

namespace {

Handle<GameObject> MapPointHudTemplate() {
  // Scenes without the map UI yield an empty handle here, which SetupHud passes on to
  // HudTemplateOr.
  Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>();
  return ui ? ui->_map_point_hud : Handle<GameObject>();
}

}  // namespace

void TimeRewardDefine::Describe(Type<TimeRewardDefine>& type) {
  type.Base<MapAssetDefine>()
      .Field("_area_point_id", &TimeRewardDefine::_area_point_id)
      .Field("_active_part", &TimeRewardDefine::_active_part)
      .Field("_disactive_part", &TimeRewardDefine::_disactive_part)
      .Field("_unlock_enemy", &TimeRewardDefine::_unlock_enemy);
}

ePlayerMeetMapPointPostProcess TimeRewardDefine::OnPlayerMeetMapPoint() {
  map_links::ShowAreaPointDlg(_area_point_id, _unlock_enemy);
  return ePlayerMeetMapPointPostProcess::StopWalk;
}

void TimeRewardDefine::SetState(eMapAssetState state, bool skip_animation) {
  MapAssetDefine::SetState(state, skip_animation);
  RefreshState(skip_animation);
}

void TimeRewardDefine::RefreshState(bool skip_animation) {
  MapAssetDefine::RefreshState(skip_animation);
  const bool active = CurState() == eMapAssetState::Actived;
  // The two parts are exact opposites: every state other than Actived shows _disactive_part, and
  // either part may be absent.
  if (_active_part) _active_part->SetActive(active);
  if (_disactive_part) _disactive_part->SetActive(!active);
}

Handle<GlobalMapEventHud> TimeRewardDefine::SetupHud() {
  Handle<TimeRewardDefine> self(this);
  Handle<GlobalMapEventHud> hud =
      MakeMapHud(*this, HudTemplateOr(*this, MapPointHudTemplate()), GetName(), CurState(), [self] {
        // The click can outlive this point, hence the tested handle.
        if (self) self->MovePlayerToMeetPoint();
      });
  if (hud) AttachCoActiveWithHud(hud);
  return hud;
}

}  // namespace brevink

BREVINK_TYPE(brevink::TimeRewardDefine)
