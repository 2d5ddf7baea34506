// MiniMap: the corner minimap and the full-screen large map of the main map. It shows the map
// picture, keeps the minimap centred on the leader within the picture's edges, turns the leader's
// mark with his heading, covers the map with a 128 x 128 fog mask stored per map in the persistent
// data folder, opens, centres and zooms the large map, fades the masks of regions that open, and
// offers the realm travel buttons. The widgets on both maps are in mini_map_widgets.cpp.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/tables/quest_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/quaternion.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/type.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class GameObject;
class MapAssetDefine;
class MapWidget;
class Panel;
class Texture;
class TextureWidget;
class Transform;
class Widget;

/// Texels per side of the fog mask.
inline constexpr int32_t kMapMaskSize = 128;

/// Fog mask byte to texel alpha; empty for a value that leaves the texel as it was.
std::optional<float> MaskByteToAlpha(uint8_t value);

class MiniMap : public Singleton<MiniMap> {
 public:
  void LoadMiniMap(const std::string& map_index);
  void ShowOrHide(bool is_show, int32_t small_area_index);
  Vector3 PositionWorldToMap(const Vector3& world_pos) const;
  void LightMapMask(const Vector3& target_point, float range);
  void SaveMaskInfo();
  void ClearMaskInfo();
  void ResetMapSaveCD();
  void OnClickOpenLargeMap();
  void OnClickCloseLargeMap();
  void OnClickScaleBigMap();
  void OnClickScaleSmallMap();
  void SetAreaMaskState(int32_t mask_id, bool is_active, float duration);
  void OnClickMapShengWang();
  void OnClickGoToMengJing();
  void OnClickExitMengJing();
  void OnClickExitHuanQingMiJing();
  void OnClickExitYouMing();
  float GetScaleByLevel() const { return 1; }
  void OnResetModule();
  std::string GetMaskFilePath() const;

  // ---- widgets (mini_map_widgets.cpp) ----
  void AddMapAsset(Handle<MapAssetDefine> map_asset, Handle<Transform> target);
  void RefreshWidget(int32_t id, bool is_valid);
  void UpdateWidgetState(int32_t key, bool show_or_hide);
  void UpdateQuestWidgetState(int32_t key, eQuestState state, Handle<Transform> follow);
  Handle<MapWidget> AddTrackQuestWidget(Handle<Transform> follow_target, int32_t type);
  void RemoveTrackQuestWidget(Handle<MapWidget> widget);
  void ClearTrackQuestWidgets();
  void RefreshTrackTarget();
  bool TrackMapEdge(const Transform& widget, Vector3& position, Quaternion& rotation) const;
  static Vector3 GetEdgePos(const Vector3& bottom_left, const Vector3& top_right, const Vector3& icon_pos,
                            int32_t padding);

  void Start() override;
  void FixedUpdate() override;

  static void Describe(Type<MiniMap>& type);

  Handle<GameObject> _largemap_dlg;
  Handle<GameObject> _minimap_panel;
  std::vector<Handle<GameObject>> _minimap_small_areas;
  std::vector<Handle<TextureWidget>> _minimap_draws;
  Handle<Transform> _minimap;
  float _scale = 10;
  Handle<Transform> _largemap_player;
  std::vector<Handle<Transform>> _player_marks;
  std::vector<Handle<TextureWidget>> _map_masks;
  Ref<Texture> _map_mask_tex;
  float _mask_range = 1.6f;
  int32_t _refresh_map_mask_cd = 2;
  int32_t _save_map_mask_cd = 360;
  std::vector<uint8_t> _mask_data;
  std::vector<uint8_t> _mask_data_pre;
  Handle<Transform> _widget_p;
  Handle<Panel> _clip_panel;
  Handle<Transform> _widget_large_p;
  Handle<Panel> _clip_panel_large;
  float _track_edge_top_padding = 0;
  Handle<GameObject> _quest_widget_obj;
  std::map<int32_t, Handle<GameObject>> _widgets;
  std::map<int32_t, Handle<GameObject>> _widgets_large;
  std::map<int32_t, Handle<GameObject>> _quest_widgets;
  std::map<int32_t, Handle<GameObject>> _quest_widgets_large;
  Handle<GameObject> _large_map;
  std::string _map_index;
  int32_t _scale_level = 0;
  int32_t _quest_track_arrow_padding = 0;
  std::vector<Handle<GameObject>> _track_quest_widget_obj;
  std::vector<Handle<MapWidget>> _track_quest_widgets;
  Handle<Widget> _stage_mask;
  Handle<Widget> _stage_mask_large;
  float _stage_mask_original_size_y = 0;
  float _stage_mask_y = 0;
  std::vector<Handle<Widget>> _area_masks;
  Vector2 _mini_map_size{0.0f};
  Vector2 _mini_map_view_port_size{0.0f};
  Vector2 _mini_map_constraint_min_pos{0.0f};
  Vector2 _mini_map_constraint_max_pos{0.0f};
  Vector3 _pre_pos{0.0f};
  std::vector<Vector3> _scales;
  int32_t _scale_lv = 0;

 private:
  Vector2 ConstraintMiniMapPosition(const Vector2& mini_map_pos) const;
  void RefreshWidgetScale(bool reset_panel);
  void ApplyMaskTexture();
  Routine MakeLargeMapCenterToPlayerPosAsync();
  Routine HideAreaMaskAsyc(Handle<Widget> mask, float duration);
  Routine RefreshWidgetsByPanelClipRange();
  bool TrackMapEdge(const Panel& clip_panel, const Transform& widget, bool is_large, Vector3& position,
                    Quaternion& rotation) const;
  /// A widget of the large map: its parent is the large map's widget layer.
  bool IsLargeWidget(const Transform& widget) const;
  /// A widget of the small map: its parent is the small map's widget layer.
  bool IsSmallWidget(const Transform& widget) const;
};

}  // namespace brevink
