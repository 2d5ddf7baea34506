// The views of the player's spirit beasts (LingShou): the detail of one beast with its grade, talents,
// growth and trait attributes and their compatibility with the viewing unit, who wears it, its lock
// and whether it can be sold; the beast's entry in a list; and the widget holder of the beast list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/hotfix/asset_reference.hpp"
#include "game/player/lingshou_data.hpp"
#include "game/tables/attribute_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class CheckBox;
class GameObject;
class Grid;
class Label;
class TextureWidget;
class Transform;
class UnitControl;
class Widget;
struct LingShouAttrDataStatic;

class LingShouTianFuItem : public Component {
 public:
  static void Describe(Type<LingShouTianFuItem>& type);

  void Setup(eLingShouTianFu tianfu);

  Handle<Label> _name_lb;
};

class LingShouGrowAttr : public Component {
 public:
  static void Describe(Type<LingShouGrowAttr>& type);

  void Setup(LingShouAttrData data, Ref<LingShouData> lingshou);
  void RefreshShow();

  Handle<TextureWidget> _icon;
  Handle<Label> _name_lb;
  Handle<Label> _value_lb;
  Ref<LingShouData> _lingshou;
  LingShouAttrData _data;
};

class LingShouTeXingAttr : public Component {
 public:
  static void Describe(Type<LingShouTeXingAttr>& type);

  void Setup(eLingShouAttr attr, Ref<LingShouData> lingshou, Handle<UnitControl> unit);
  /// The beast-specific or the common title prefix of a trait kind.
  static std::string GetTitlePrefix(eLingShouAttr attr);
  /// The value in the grade's compatibility colour.
  static std::string GetValueStr(const LingShouAttrDataStatic& attr_static, eLingShouAttrQiHeGrade qihe_grade,
                                 int32_t value);

  Handle<Label> _title_lb;
  Handle<Label> _require_lb;
};

class LingShouDetailShow : public Component {
 public:
  static void Describe(Type<LingShouDetailShow>& type);

  void Start() override;
  void Setup(Ref<LingShouData> data, Handle<UnitControl> unit);
  void RefreshShow();
  /// False with the reason's key for a locked beast (tested first) or one that a hero wears.
  static bool CheckCanSellLingShou(const Ref<LingShouData>& lingshou, std::string& fail_reason_key);
  void OnClickLockCheckBox(Handle<CheckBox> sender);

  Handle<Label> _lv_lb;
  Handle<Label> _name_lb;
  Handle<TextureWidget> _icon;
  std::vector<Handle<TextureWidget>> _grade_stars;
  Handle<GameObject> _tianfu_items_obj;
  Handle<Transform> _tianfu_items_p;
  Handle<Grid> _tianfu_grid;        // optional
  Handle<CheckBox> _lock_checkbox;  // optional
  std::vector<Handle<LingShouGrowAttr>> _grow_attr_slots;
  std::vector<Handle<LingShouTeXingAttr>> _texing_attr_slots;
  Handle<Label> _equip_by_lb;  // in a parent object that is shown or hidden
  Handle<Label> _view_by_lb;   // likewise
  Handle<Widget> _sell_btn;
  Ref<LingShouData> _data;
  Handle<UnitControl> _unit;  // the viewer; may be empty
  std::vector<Handle<LingShouTianFuItem>> _tianfu_items;
};

class LingShouItem : public Component {
 public:
  static void Describe(Type<LingShouItem>& type);

  void Setup(Ref<LingShouData> lingshou);
  void RefreshShow();
  void ShowUnitHead(Handle<UnitControl> unit);
  void HideUnitHead();
  Ref<LingShouData> GetLingShou() const { return _lingshou; }
  void OnClicked();

  Handle<TextureWidget> _icon;
  Handle<TextureWidget> _bg;
  std::vector<Handle<TextureWidget>> _grade_stars;
  Handle<Label> _name;
  Handle<Label> _lv;
  Handle<GameObject> _lock_sign;  // optional
  Handle<Transform> _unit_head_p;
  Handle<GameObject> _unit_head_obj;
  Ref<LingShouData> _lingshou;
  Handle<TextureWidget> _unit_head;  // made from the template on first use
};

/// The beast list's widgets, read by the hot-update side.
class LingShouPanel : public AssetReference {
 public:
  static void Describe(Type<LingShouPanel>& type);

  Handle<GameObject> _items_obj;
  Handle<Transform> _items_p;
  Handle<GameObject> _empty_tip;
  Handle<Grid> _items_grid;
};

}  // namespace brevink
