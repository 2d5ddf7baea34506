// The spiritual-root (LingGen) panel of the hero dialog: the unit's five-element roots as widgets on a
// circle, the upgrade track of its basic roots, and the raise of one root by one point per request.
// Every ten raises make one level of root purity (jingchun); the next raise is offered only while the
// unit's realm index is at least that level.
#pragma once

#include <cstdint>
#include <vector>

#include "game/ui/widget_types.hpp"
#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class GameObject;
class ItemBase;
class Label;
class LingGenUIShow;
class LingGenUpItem;
class Texture;
class TextureWidget;
class Transform;
class TweenPosition;
class UnitControl;

using NotifyLingGenSelected = Delegate<void(Handle<LingGenUIShow>)>;

class LingGenDetailPanel : public Component {
 public:
  static void Describe(Type<LingGenDetailPanel>& type);

  void ShowUp(Handle<UnitControl> unit);
  void RefreshLingGenUp();
  void RefreshLingGenValue();
  bool CheckUnitLvEnough() const;
  bool CheckMatEnough();
  void OnClickClose();
  void OnClickAddLingGen();
  void OnClickTipUnitLvUp();
  void OnClickMatIcon();
  void OnAddLingGenDone(int32_t error_code);

  Handle<Transform> _linggen_p;
  Handle<GameObject> _linggen_obj;
  Handle<Label> _lb_linggen_desc;
  Handle<TextureWidget> _lvup_mat_icon;
  Handle<Label> _lvup_mat_count;  // its parent object is the material block
  Ref<ItemBase> _lvup_mat;        // the material of the next raise
  Handle<UnitControl> _cur_unit;
  int32_t _cur_active_lg_index = 0;
  Handle<Transform> _lg_up_p;
  Handle<GameObject> _lg_up_obj;
  std::vector<Handle<LingGenUIShow>> _valid_lg_list;
  std::vector<Handle<LingGenUpItem>> _lg_up_list;
  Handle<Label> _lb_jingchun;
  Handle<GameObject> _btn_lvup;
  Handle<GameObject> _btn_invalid;

 private:
  /// The element of the track point at the current index; 0 (logged) when the track is shorter.
  int32_t ActiveElement() const;
};

/// One root on the circle.
class LingGenUIShow : public Component {
 public:
  static void Describe(Type<LingGenUIShow>& type);

  void Setup(int32_t type, int32_t value, Vector3 pos, int32_t value_jichu, int32_t value_max,
             NotifyLingGenSelected notify_selected);
  void Refresh();
  void RefreshTween();
  void OnClickSelect();
  void SetSelect(bool is_select);

  std::vector<Ref<Texture>> _linggen_icons;  // by element - 1
  Handle<TextureWidget> _icon;
  Handle<Label> _count;
  float _icon_min = 90;
  float _icon_max = 130;
  Handle<TweenPosition> _tween;       // optional
  Handle<GameObject> _selected_sign;  // optional
  NotifyLingGenSelected _notify_selected;
  Vector3 _orig_pos{0.0f};
  bool _is_selected = false;
  int32_t _type = 0;  // 1-5: Jin, Mu, Shui, Huo, Tu
  int32_t _value = 0;
  int32_t _value_jichu = 0;
  int32_t _value_max = 0;
  Handle<Transform> _fill_part;     // optional: a wedge turned towards the root
  bool _small_show_or_big = false;  // the small form shows the number alone
};

/// One point of the upgrade track.
class LingGenUpItem : public Component {
 public:
  static void Describe(Type<LingGenUpItem>& type);

  void Setup(int32_t lg_type);
  void SetState(eLingGenUpState state);

  Handle<TextureWidget> _icon;
  Handle<TextureWidget> _icon_bg;
  Handle<GameObject> _shine;
  std::vector<Ref<Texture>> _icon_texes;       // by element - 1
  std::vector<Ref<Texture>> _icon_gray_texes;  // by element - 1
  int32_t _lg_type = 0;
};

}  // namespace brevink
