// Widget references of the heart-method list and chooser panels: the hot-update dialogs read these
// editor-set fields and drive the widgets themselves.
#pragma once

#include <vector>

#include "game/hotfix/asset_reference.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

// Label and TextureWidget are only named here because the classes below merely hold them through
// Handle; a source file that calls into one of them needs the full widget header.
class Label;
class TextureWidget;

// Holds handles and no state of its own. Signs, buttons and tips are kept as GameObjects, so a
// reader can switch the whole object on or off; texts and pictures are kept by widget type, so
// they can be set without a component lookup.
class XinFaListItem : public AssetReference {
 public:
  static void Describe(Type<XinFaListItem>& type);

  Handle<GameObject> _active_sign;
  Handle<TextureWidget> _icon;
  Handle<TextureWidget> _icon_bg;
  Handle<TextureWidget> _icon_frame;
  Handle<Label> _title_lb;
  Handle<Label> _lv_lb;
  Handle<Label> _property_learned_lb;
  Handle<Label> _property_active_lb;
  Handle<GameObject> _learn_btn;
  Handle<GameObject> _xiulian_btn;
  Handle<GameObject> _lv_full_tip;
  Handle<Label> _cost_lb;
  Handle<GameObject> _switch_btn;
};

// The fields form four parallel sets, gongjue, yujue, tijue and lingjue: each has a parent
// transform for its items, three summary labels and a tab. A field added to one set normally needs
// its counterpart in the other three.
class XinFaListPanel : public AssetReference {
 public:
  static void Describe(Type<XinFaListPanel>& type);

  Handle<GameObject> _items_obj;
  Handle<Transform> _gongjue_items_p;
  Handle<Transform> _yujue_items_p;
  Handle<Transform> _tijue_items_p;
  Handle<Transform> _lingjue_items_p;
  Handle<Label> _title_lb;
  Handle<Label> _gongjue_summary_title_lb;
  Handle<Label> _gongjue_summary_detail_lb;
  Handle<Label> _gongjue_summary_not_meet_require_lb;
  Handle<Label> _yujue_summary_title_lb;
  Handle<Label> _yujue_summary_detail_lb;
  Handle<Label> _yujue_summary_not_meet_require_lb;
  Handle<Label> _tijue_summary_title_lb;
  Handle<Label> _tijue_summary_detail_lb;
  Handle<Label> _tijue_summary_not_meet_require_lb;
  Handle<Label> _lingjue_summary_title_lb;
  Handle<Label> _lingjue_summary_detail_lb;
  Handle<Label> _lingjue_summary_not_meet_require_lb;
  Handle<GameObject> _gongjue_tab;
  Handle<GameObject> _yujue_tab;
  Handle<GameObject> _tijue_tab;
  Handle<GameObject> _lingjue_tab;
  Handle<GameObject> _switch_yunzhuan;
};

class XinFaAttrShow : public AssetReference {
 public:
  static void Describe(Type<XinFaAttrShow>& type);

  Handle<Label> _key_lb;
  Handle<Label> _value_lb;
};

class ChooseXinFaListItem : public AssetReference {
 public:
  static void Describe(Type<ChooseXinFaListItem>& type);

  Handle<GameObject> _book_item;
  Handle<Label> _title_lb;
  Handle<Label> _attr_lb;
  Handle<Label> _require_lb;
  Handle<TextureWidget> _xiulian_btn_bg;
  Handle<Label> _xiulian_btn_lb;
  Handle<TextureWidget> _quality_bg;
  // Unlike the handles around it, this is a list of texture references, so its length is set by
  // the data and an index has to be checked against size().
  std::vector<Ref<Texture>> _quality_texes;
};

class ChooseXinFaPanel : public AssetReference {
 public:
  static void Describe(Type<ChooseXinFaPanel>& type);

  Handle<GameObject> _cur_slot_item;
  Handle<GameObject> _items_obj;
  Handle<Transform> _items_p;
  Handle<GameObject> _empty_tip;
  Handle<Label> _choose_tip_lb;
};

}  // namespace brevink
