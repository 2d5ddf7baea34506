/*
 * Slides the small map under the party leader, covers it with a fog mask that clears where he has
 * been shown, and runs the large map and its buttons. LoadMiniMap must come before lighting: it
 * fills _mask_data and the texture, which LightMapMask then changes together and SaveMaskInfo
 * writes to a file named after the map. Start measures the picture and the view, and FixedUpdate
 * slides within those limits. It also keeps the leader's map position in _pre_pos, which the large
 * map reads after opening.
 */
#include "game/map/minimap/mini_map.hpp"

#include <algorithm>
#include <cmath>

#include "game/core/localization_service.hpp"
#include "game/core/singleton.hpp"
#include "game/core/sound_manager.hpp"
#include "game/core/test_bed.hpp"
#include "game/core/utils.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/minimap/map_widget.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/ui/dialogs/map.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/base/files.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/scroll_view.hpp"

namespace brevink {

namespace {

constexpr float kMaskWorldSpan = 3000;  // map units covered by the mask, centred on the origin
constexpr int32_t kMaskCentre = kMapMaskSize / 2;
constexpr float kTinyMove = 0.001f;
constexpr float kHalfLit = 1.5f;
constexpr int32_t kSaveCountdownAfterReset = 180;
constexpr int32_t kRefreshCountdownAfterReset = 10;
constexpr int32_t kMengJingExit = 4500;
constexpr int32_t kYouMingExit = 4515;

// The mask is stored with x as the slow index, so (2, 5) sits at 2 * kMapMaskSize + 5. Loading,
// lighting and the saved files share this order; changing it would swap the axes of files already
// saved.
std::size_t MaskIndex(int32_t x, int32_t y) { return static_cast<std::size_t>(x) * kMapMaskSize + y; }

Handle<GlobalMapControl> Driver() { return FindQuietly<GlobalMapControl>(); }

}  // namespace

// Alpha is the fog's opacity: 0 is full fog, 1 half, 2 clear. Another byte gives no alpha, and
// LoadMiniMap then leaves that pixel unset.
std::optional<float> MaskByteToAlpha(uint8_t value) {
  switch (value) {
    case 0: return 1.0f;
    case 1: return 0.5f;
    case 2: return 0.0f;
    default: return std::nullopt;
  }
}

std::string MiniMap::GetMaskFilePath() const {
  return (GetEngine().App().PersistentPath() / ("minimap_" + _map_index + ".mpd")).string();
}

Vector3 MiniMap::PositionWorldToMap(const Vector3& world_pos) const {
  // The minus sign turns the map half round against the world. LightMapMask repeats it in its own
  // scale, so the two must change together.
  return {world_pos.x * -_scale, world_pos.z * -_scale, 0};
}

// ---- the fog mask ----

void MiniMap::LoadMiniMap(const std::string& map_index) {
  // Set before the mask is read, because GetMaskFilePath builds the name from it.
  _map_index = map_index;
  Ref<Texture> picture = GetEngine().Service<Resources>().Load<Texture>("MiniMap/" + map_index);
  for (const Handle<TextureWidget>& draw : _minimap_draws) {
    if (draw) draw->SetPicture(picture);
  }
  _map_mask_tex = MakeRef<Texture>(kMapMaskSize, kMapMaskSize);
  _mask_data.clear();
  _mask_data_pre.clear();
  if (std::optional<Bytes> saved = ReadFile(GetMaskFilePath())) {
    _mask_data = *saved;
    // The copy marks what is on disk. With no file it stays empty while _mask_data is filled with
    // zeros, so the first save writes even if nothing was lit.
    _mask_data_pre = *saved;
  }
  for (int32_t x = 0; x < kMapMaskSize; ++x) {
    for (int32_t y = 0; y < kMapMaskSize; ++y) {
      // The loops visit indexes 0, 1, 2 and so on, which lets push_back put a missing byte exactly
      // at this index. A short file is thus filled up with fog, and LightMapMask may later index
      // the whole grid.
      const std::size_t index = MaskIndex(x, y);
      std::optional<float> alpha = 1.0f;
      if (index < _mask_data.size()) {
        alpha = MaskByteToAlpha(_mask_data[index]);
      } else {
        _mask_data.push_back(0);
      }
      if (alpha) _map_mask_tex->SetPixel(x, y, Color(1, 1, 1, *alpha));
    }
  }
  ApplyMaskTexture();
  // These markers belong to the map being left. The tables are emptied as well, so no id leads to
  // a destroyed widget.
  for (auto& [id, widget] : _widgets) {
    if (widget) Destroy(*widget);
  }
  _widgets.clear();
  _widgets_large.clear();
  if (_widget_p) Utils::ClearChildren(*_widget_p);
  if (_widget_large_p) Utils::ClearChildren(*_widget_large_p);
}

void MiniMap::ApplyMaskTexture() {
  _map_mask_tex->Apply();
  Handle<TestBed> bench = TestBed::Instance();
  const bool see_through = bench && bench->_no_map_mask;
  for (const Handle<TextureWidget>& mask : _map_masks) {
    if (!mask) continue;
    mask->SetPicture(_map_mask_tex);
    if (see_through) mask->SetAlpha(0.5f);
  }
}

// The range is in mask pixels, not map units: the centre is converted by the scale, the range is
// not.
void MiniMap::LightMapMask(const Vector3& target_point, float range) {
  if (!_map_mask_tex) return;
  const float scale = -_scale * static_cast<float>(kMapMaskSize) / kMaskWorldSpan;
  const float cx = static_cast<float>(kMaskCentre) + target_point.x * scale;
  const float cy = static_cast<float>(kMaskCentre) + target_point.z * scale;
  // The outermost ring of pixels is skipped and so keeps its loaded fog.
  for (int32_t x = 1; x < kMapMaskSize - 1; ++x) {
    for (int32_t y = 1; y < kMapMaskSize - 1; ++y) {
      const float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
      const std::size_t index = MaskIndex(x, y);
      // With a range of 20, pixels nearer than 20 are cleared and those from 20 up to 30 thinned.
      // The alpha test lets only thicker fog be thinned, so a cleared pixel does not go back to
      // half.
      if (d < range) {
        _map_mask_tex->SetPixel(x, y, Color(1, 1, 1, 0));
        _mask_data[index] = 2;
      } else if (d < kHalfLit * range && _map_mask_tex->GetPixel(x, y).a > 0.5f) {
        _map_mask_tex->SetPixel(x, y, Color(1, 1, 1, 0.5f));
        _mask_data[index] = 1;
      }
    }
  }
  _map_mask_tex->Apply();
}

void MiniMap::SaveMaskInfo() {
  if (_mask_data == _mask_data_pre) return;
  // Atomic, so that a crash mid-write leaves the last whole mask.
  const std::filesystem::path path = GetMaskFilePath();
  CreateFolders(path.parent_path());
  // The copy is updated only after a successful write; a failed one leaves the two different, and
  // the next call tries again.
  if (WriteFileAtomic(path, _mask_data)) _mask_data_pre = _mask_data;
}

// Deletes by the hundred names minimap_0_0.mpd to minimap_9_9.mpd. The mask in memory and its copy
// are left alone, so a later SaveMaskInfo writes only if those two differ.
void MiniMap::ClearMaskInfo() {
  const std::filesystem::path folder = GetEngine().App().PersistentPath();
  for (int i = 0; i < 10; ++i) {
    for (int j = 0; j < 10; ++j)
      RemoveFile(folder / ("minimap_" + std::to_string(i) + "_" + std::to_string(j) + ".mpd"));
  }
}

void MiniMap::ResetMapSaveCD() {
  _refresh_map_mask_cd = kRefreshCountdownAfterReset;
  _save_map_mask_cd = kSaveCountdownAfterReset;
}

// ---- following the leader ----

void MiniMap::Start() {
  if (_stage_mask) _stage_mask_original_size_y = static_cast<float>(_stage_mask->Height());
  if (_minimap) {
    if (Handle<Widget> picture = _minimap->Object().GetComponent<Widget>()) _mini_map_size = picture->LocalSize();
  }
  if (_clip_panel) {
    const Vector4& region = _clip_panel->BaseClipRegion();
    _mini_map_view_port_size = {region.z, region.w};
  }
  // The content may move either way by half of what the picture exceeds the view: 1000 against 200
  // gives -400 to 400.
  _mini_map_constraint_min_pos = _mini_map_view_port_size / 2.0f - _mini_map_size / 2.0f;
  _mini_map_constraint_max_pos = _mini_map_size / 2.0f - _mini_map_view_port_size / 2.0f;
}

// A picture of 100 in a view of 200 gives the limits 50 and -50, and a value of 0 becomes 50.
// std::clamp would be undefined with limits crossed like this.
Vector2 MiniMap::ConstraintMiniMapPosition(const Vector2& mini_map_pos) const {
  // The lower bound is tested first: the limits cross when the picture is smaller than the view.
  auto clamp = [](float value, float low, float high) { return value < low ? low : (value > high ? high : value); };
  return {clamp(mini_map_pos.x, _mini_map_constraint_min_pos.x, _mini_map_constraint_max_pos.x),
          clamp(mini_map_pos.y, _mini_map_constraint_min_pos.y, _mini_map_constraint_max_pos.y)};
}

void MiniMap::FixedUpdate() {
  Handle<GlobalMapControl> driver = Driver();
  Handle<UnitModelControl> leader = driver ? driver->GetMainHero() : Handle<UnitModelControl>();
  if (!leader) return;
  // Counted before the movement test, so it runs on while the leader stands still, but not while
  // there is no leader.
  if (_save_map_mask_cd > 0) --_save_map_mask_cd;
  const Vector3 p = PositionWorldToMap(leader->GetTransform().Position());
  // Measured from the last position handled, so slow steps add up until they pass the limit. The
  // heading marks are turned only along with a move.
  if (Distance(p, _pre_pos) < kTinyMove) return;
  _pre_pos = p;
  const float yaw = leader->_unit_total ? EulerAngles(leader->_unit_total->LocalRotation()).y : 0;
  for (const Handle<Transform>& mark : _player_marks) {
    if (mark) mark->SetLocalRotation(Euler(0, 0, 90 - yaw));
  }
  // The picture moves against the leader to keep him in the middle. With limits of 400, a leader
  // at x 300 gives content -300 and mark 0; at 450 the content stops at -400 and the mark moves
  // out to 50.
  const Vector2 content = ConstraintMiniMapPosition({-p.x, -p.y});
  if (_minimap) _minimap->SetLocalPosition({content.x, content.y, 0});
  if (!_player_marks.empty() && _player_marks[0])
    _player_marks[0]->SetLocalPosition({p.x + content.x, p.y + content.y, 0});
  if (_largemap_player) _largemap_player->SetLocalPosition({p.x, p.y, 0});
  StartRoutine(RefreshWidgetsByPanelClipRange());
}

// Small areas count from 1, so an index of 0 shows none, and none of them shows together with the
// main panel.
void MiniMap::ShowOrHide(bool is_show, int32_t small_area_index) {
  if (_minimap_panel) _minimap_panel->SetActive(is_show);
  for (std::size_t k = 1; k <= _minimap_small_areas.size(); ++k) {
    const Handle<GameObject>& area = _minimap_small_areas[k - 1];
    if (area) area->SetActive(!is_show && static_cast<int32_t>(k) == small_area_index);
  }
}

// ---- the large map ----

void MiniMap::OnClickOpenLargeMap() {
  Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>();
  if (ui && !ui->_is_top_ui_show_or_hide) {
    LogInfo("skip open large map because top ui is hiding.");
    return;
  }
  if (Handle<SoundManager> sound = FindQuietly<SoundManager>()) sound->PlaySound("OpenFuBen");
  Handle<GlobalMapControl> driver = Driver();
  if (Handle<UnitModelControl> leader = driver ? driver->GetMainHero() : Handle<UnitModelControl>()) {
    leader->StopWalk();
    leader->SetNoReaction(1);
  }
  if (_largemap_dlg) {
    if (Handle<Utils> utils = FindQuietly<Utils>()) {
      utils->PopupDialog(_largemap_dlg, true, false, false);
    } else {
      _largemap_dlg->SetActive(true);
    }
  }
  StartRoutine(MakeLargeMapCenterToPlayerPosAsync());
}

Routine MiniMap::MakeLargeMapCenterToPlayerPosAsync() {
  co_await Seconds(0.25f);
  if (!_clip_panel_large) co_return;
  // A view height of 2276 gives a = 0 and limits of -5766 and 5671; 2476 gives a = 100 and narrows
  // them to -5666 and 5571. A taller view thus scrolls less far at both ends.
  const float a = (_clip_panel_large->BaseClipRegion().w - 2276) / 2;
  const float low = a - 5766;
  const float high = 5671 - a;
  float y = _pre_pos.y;
  if (y < low) {
    y = low;
  } else if (y > high) {
    y = high;
  }
  SpringPanel::Begin(_clip_panel_large->Object(), Vector3(0, -y, 0), 8);
}

void MiniMap::OnClickCloseLargeMap() {
  if (_largemap_dlg) _largemap_dlg->SetActive(false);
}

void MiniMap::OnClickScaleBigMap() {
  // The size is made signed before the subtraction; with an empty _scales the limit is -1 instead
  // of a huge unsigned number.
  if (_scale_lv < static_cast<int32_t>(_scales.size()) - 1) {
    ++_scale_lv;
    RefreshWidgetScale(false);
  }
}

void MiniMap::OnClickScaleSmallMap() {
  if (_scale_lv > 0) {
    --_scale_lv;
    RefreshWidgetScale(false);
  }
}

void MiniMap::RefreshWidgetScale(bool /*reset_panel*/) {
  if (_scale_lv < 0 || _scale_lv >= static_cast<int32_t>(_scales.size())) return;
  const Vector3 scale = _scales[static_cast<std::size_t>(_scale_lv)];
  if (_large_map) _large_map->Transform().SetLocalScale(scale);
  if (_widget_large_p) _widget_large_p->SetLocalScale(scale);
  if (_largemap_player && _largemap_player->Parent()) _largemap_player->Parent()->SetLocalScale(scale);
  if (_widget_large_p) {
    if (Handle<ScrollView> view = _widget_large_p->Object().GetComponentInParent<ScrollView>())
      view->UpdateScrollBars();
  }
}

void MiniMap::SetAreaMaskState(int32_t mask_id, bool is_active, float duration) {
  if (mask_id < 0 || mask_id >= static_cast<int32_t>(_area_masks.size()) ||
      !_area_masks[static_cast<std::size_t>(mask_id)]) {
    LogError("area mask id error:" + std::to_string(mask_id));
    return;
  }
  Handle<Widget> mask = _area_masks[static_cast<std::size_t>(mask_id)];
  // Only hiding fades. Showing, or a duration of zero or less, takes effect at once.
  if (duration > 0 && !is_active) {
    StartRoutine(HideAreaMaskAsyc(mask, duration));
  } else {
    mask->Object().SetActive(is_active);
  }
}

Routine MiniMap::HideAreaMaskAsyc(Handle<Widget> mask, float duration) {
  // The mask can go away during the fade, so the getter, the setter and the step after the wait
  // each test the handle again.
  TweenAccess<Color> colour{[mask] { return mask ? mask->GetColor() : Color(); },
                            [mask](const Color& value) {
                              if (mask) mask->SetColor(value);
                            }};
  GetEngine().Service<Tweens>().AlphaTo(mask->Object(), {colour}, 0, TweenOptions::Over(duration, eEase::Linear));
  co_await Seconds(duration);
  if (mask) mask->Object().SetActive(false);
}

// ---- buttons ----

void MiniMap::OnClickMapShengWang() {
  if (Ref<MapShengWangDlg> dialog = MapShengWangDlg::Instance()) dialog->ShowUp();
}

void MiniMap::OnClickGoToMengJing() {
  Handle<GlobalMapControl> driver = Driver();
  // Travel is asked for only while _is_in_sea is set; otherwise, a missing driver included, the
  // player gets the tip.
  if (driver && driver->_is_in_sea) {
    driver->OnClickTransportToMengJing(true);
  } else if (Handle<Utils> utils = FindQuietly<Utils>()) {
    utils->ShowTip(LocalizationService::Get("tip_cannot_goto_mengjing"));
  }
}

void MiniMap::OnClickExitMengJing() {
  Handle<GlobalMapControl> driver = Driver();
  if (driver && driver->_is_in_sea) {
    driver->OnClickTransportToYunHaiZhou(true, kMengJingExit);
  } else if (Handle<Utils> utils = FindQuietly<Utils>()) {
    utils->ShowTip(LocalizationService::Get("tip_cannot_goto_mengjing"));
  }
}

void MiniMap::OnClickExitHuanQingMiJing() {
  if (Handle<GlobalMapControl> driver = Driver()) driver->OnClickTransportToYunHaiZhou(true, kMengJingExit);
}

void MiniMap::OnClickExitYouMing() {
  if (Handle<GlobalMapControl> driver = Driver()) driver->OnClickTransportToYunHaiZhou(true, kYouMingExit);
}

void MiniMap::OnResetModule() {
  if (_largemap_dlg) _largemap_dlg->SetActive(false);
  // Pointers in the list let clear() empty the members themselves; a list of the maps would hold
  // copies.
  for (auto* markers : {&_quest_widgets, &_quest_widgets_large}) {
    for (auto& [key, marker] : *markers) {
      if (marker) Destroy(*marker);
    }
    markers->clear();
  }
  for (auto& [id, widget] : _widgets_large) {
    // A map event's widgets destroy themselves with its content; their entries stay here.
    Handle<MapWidget> marker = widget ? widget->GetComponent<MapWidget>() : Handle<MapWidget>();
    if (marker && marker->_active_part) marker->_active_part->SetActive(false);
  }
  if (_minimap_panel) _minimap_panel->SetActive(true);
  // Undoes the hiding done by SetAreaMaskState, for each area at once.
  for (const Handle<Widget>& mask : _area_masks) {
    if (mask) mask->Object().SetActive(true);
  }
}

void MiniMap::Describe(Type<MiniMap>& type) {
  // State built at run time, such as _mask_data, _widgets and _pre_pos, is not listed here.
  type.Base<Component>()
      .Field("_largemap_dlg", &MiniMap::_largemap_dlg)
      .Field("_minimap_panel", &MiniMap::_minimap_panel)
      .Field("_minimap_small_areas", &MiniMap::_minimap_small_areas)
      .Field("_minimap_draws", &MiniMap::_minimap_draws)
      .Field("_minimap", &MiniMap::_minimap)
      .Field("_scale", &MiniMap::_scale)
      .Field("_largemap_player", &MiniMap::_largemap_player)
      .Field("_player_marks", &MiniMap::_player_marks)
      .Field("_map_masks", &MiniMap::_map_masks)
      .Field("_widget_p", &MiniMap::_widget_p)
      .Field("_clip_panel", &MiniMap::_clip_panel)
      .Field("_widget_large_p", &MiniMap::_widget_large_p)
      .Field("_clip_panel_large", &MiniMap::_clip_panel_large)
      .Field("_track_edge_top_padding", &MiniMap::_track_edge_top_padding)
      .Field("_quest_widget_obj", &MiniMap::_quest_widget_obj)
      .Field("_large_map", &MiniMap::_large_map)
      .Field("_quest_track_arrow_padding", &MiniMap::_quest_track_arrow_padding)
      .Field("_track_quest_widget_obj", &MiniMap::_track_quest_widget_obj)
      .Field("_stage_mask", &MiniMap::_stage_mask)
      .Field("_stage_mask_large", &MiniMap::_stage_mask_large)
      .Field("_area_masks", &MiniMap::_area_masks)
      .Field("_scales", &MiniMap::_scales)
      .Method("OnClickOpenLargeMap", &MiniMap::OnClickOpenLargeMap)
      .Method("OnClickCloseLargeMap", &MiniMap::OnClickCloseLargeMap)
      .Method("OnClickScaleBigMap", &MiniMap::OnClickScaleBigMap)
      .Method("OnClickScaleSmallMap", &MiniMap::OnClickScaleSmallMap)
      .Method("OnClickMapShengWang", &MiniMap::OnClickMapShengWang)
      .Method("OnClickGoToMengJing", &MiniMap::OnClickGoToMengJing)
      .Method("OnClickExitMengJing", &MiniMap::OnClickExitMengJing)
      .Method("OnClickExitHuanQingMiJing", &MiniMap::OnClickExitHuanQingMiJing)
      .Method("OnClickExitYouMing", &MiniMap::OnClickExitYouMing)
      .Method("LightMapMask", &MiniMap::LightMapMask)
      .Method("SaveMaskInfo", &MiniMap::SaveMaskInfo)
      .Method("ClearMaskInfo", &MiniMap::ClearMaskInfo);
}

BREVINK_TYPE(MiniMap)

}  // namespace brevink
