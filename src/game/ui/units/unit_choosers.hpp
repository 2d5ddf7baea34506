// List entries of the hot-update dialogs that choose for a unit: a true-essence item to pick
// (ChooseZhenYuanItem), a unit to station as garrison on a building or an area point
// (ChooseZhuShouUnitItem) and a garrison slot (ZhuShouUnitItem); and the widget holders of the pill
// panel and of the notice list, which the hot-update side reads.
#pragma once

#include <cstdint>
#include <vector>

#include "game/hotfix/asset_reference.hpp"
#include "game/ui/dialogs/contract_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class GameObject;
class Label;
class Mat;
class Texture;
class TextureWidget;
class Transform;
class UnitControl;
class Widget;
struct AreaPointZhuShouGradeData;

using ZhuShouGradeList = std::vector<Ref<AreaPointZhuShouGradeData>>;

class ChooseZhenYuanItem : public Component {
 public:
  static void Describe(Type<ChooseZhenYuanItem>& type);

  void Setup(Ref<Mat> item, OnChoosed on_choosed);
  void OnClicked();

  Handle<TextureWidget> _icon;
  Handle<TextureWidget> _icon_bg;
  Handle<Label> _name;
  Handle<Label> _desc;
  Ref<Mat> _item;
  OnChoosed _on_choosed;
};

class ChooseZhuShouUnitItem : public Component {
 public:
  static void Describe(Type<ChooseZhuShouUnitItem>& type);

  void Setup(Handle<UnitControl> unit, OnChooseZhuShouUnitItem on_click_callback, bool is_area_point,
             ZhuShouGradeList grades);
  void SetChooseable(bool is_chooseable);
  /// Calls back only while chooseable.
  void OnClicked();
  Handle<UnitControl> GetUnit() const { return _unit; }

  Handle<Widget> _whole_item;
  Handle<TextureWidget> _icon;
  Handle<Label> _name_lb;
  Handle<Label> _level_lb;
  Handle<Label> _zhushou_building_lb;  // in a parent object that is shown or hidden
  Handle<GameObject> _choose_obj;
  Handle<GameObject> _choosed_obj;
  Handle<GameObject> _linggens_grid;
  Handle<GameObject> _linggens;
  Handle<TextureWidget> _linggen_icon;
  Handle<Label> _linggen_value;
  Handle<TextureWidget> _bg;
  Handle<UnitControl> _unit;
  bool _is_chooseable = true;
  OnChooseZhuShouUnitItem _on_click_callback;
};

/// A garrison slot; empty when it holds no unit.
class ZhuShouUnitItem : public Component {
 public:
  static void Describe(Type<ZhuShouUnitItem>& type);

  void Setup(Handle<UnitControl> unit, OnClickZhuShouUnitItem on_click_callback);
  void OnClicked();
  Handle<UnitControl> GetUnit() const { return _unit; }

  Handle<GameObject> _head_empty;
  Handle<GameObject> _unit_head;
  Handle<Label> _name_lb;
  Handle<TextureWidget> _icon;
  int32_t _slot_index = 0;
  Handle<UnitControl> _unit;
  OnClickZhuShouUnitItem _on_click_callback;
};

/// The pill panel.
class UseDanYaoPanel : public AssetReference {
 public:
  static void Describe(Type<UseDanYaoPanel>& type);

  Handle<GameObject> _dlg;
  Handle<Transform> _groups_p;
  Handle<GameObject> _groups_obj;
  Handle<Label> _sum_attr_lb;
};

/// One group of pills.
class UseDanYaoItemGroup : public AssetReference {
 public:
  static void Describe(Type<UseDanYaoItemGroup>& type);

  Handle<Label> _title_lb;
  Handle<Transform> _items_p;
  Handle<GameObject> _items_obj;
  int32_t _columns = 0;
  Handle<GameObject> _reset_btn;
  Handle<TextureWidget> _bg;
};

/// One pill.
class UseDanYaoItem : public AssetReference {
 public:
  static void Describe(Type<UseDanYaoItem>& type);

  std::vector<Ref<Texture>> _bg_texes;
  Handle<TextureWidget> _bg;
  Handle<Label> _use_state_lb;
  Handle<TextureWidget> _icon;
  Handle<Label> _name_lb;
  Handle<Label> _own_count_lb;
};

/// One notice of the notice list.
class GongGaoItem : public AssetReference {
 public:
  static void Describe(Type<GongGaoItem>& type);

  Handle<Label> _title_lb;
  Handle<TextureWidget> _btn_bg;
  Handle<GameObject> _red_point;
  Handle<GameObject> _selected_sign;
};

}  // namespace brevink
