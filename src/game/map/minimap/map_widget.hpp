// MapWidget: one marker on the minimap or the large map. It follows its target (or, for a quest
// target on another map, the transport that leads there), greys out while its object is not valid,
// hides when far outside the minimap's view or when its owner hides it, shows an arrow at the panel's
// edge when its target lies outside, and offers a transport button.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/quest_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/quaternion.hpp"
#include "platform/engine/type.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class GameObject;
class Label;
class MapAssetDefine;
class Texture;
class TextureWidget;
class Transform;

class MapWidget : public Component {
 public:
  static constexpr int32_t _visible_reason_by_distance = 0;
  static constexpr int32_t _visible_reason_other = 1;

  void SetTarget(Handle<Transform> target);
  Handle<Transform> GetTarget() const;
  Handle<MapAssetDefine> GetTargetMapAsset() const;
  void SetTitle(const std::string& title);
  void RefreshState(bool is_valid);
  void SetQuestState(eQuestState state);
  void SetVisible(int32_t reason_id, bool show_or_hide);
  void ResetVisible();
  void RefreshTrackTarget();
  void SetTransportPoint(const Vector3& transport_point) { _transport_point = transport_point; }
  void SetCurrentTransport(bool is_cur);
  void SetBlockRange(float range);
  void NotifyStateChange() {}
  void RefreshScaleLv(int32_t /*scale_lv*/, const Vector3& /*scale*/) {}

  void OnClickMove() {}
  void OnClickActive();
  void OnClickDisactive();
  void OnClickChuanSong();

  void FixedUpdate() override;

  static void Describe(Type<MapWidget>& type);

  bool _fix_pos = false;
  std::vector<Ref<Texture>> _square_texs;
  Handle<TextureWidget> _icon;
  Handle<Transform> _target;
  Vector3 _transport_point{0.0f};
  Handle<Label> _title;
  Color _title_orig_color;
  Color _title_orig_effect_color;
  Handle<TextureWidget> _bg;
  Handle<TextureWidget> _bg_arrow;
  std::vector<Ref<Texture>> _bg_texs;
  Handle<TextureWidget> _quest_state;
  std::vector<Ref<Texture>> _quest_tip_texs;
  bool _is_available = true;
  Handle<GameObject> _active_part;
  Handle<TextureWidget> _block_range;
  Handle<GameObject> _disactive_part;
  Handle<GameObject> _reward_info;
  Handle<GameObject> _track_arrow;
  float _track_arrow_cd = 0;
  Handle<GameObject> _transport_tip;
  bool _visible_by_distance = true;
  bool _visible_by_other = true;
  Handle<Transform> _indirect_target;
  bool _use_indirect_target = false;

 private:
  void PlaceAtTarget();
  /// Set once a target was given, so that a widget whose target is later destroyed removes itself.
  bool _had_target = false;
};

}  // namespace brevink
