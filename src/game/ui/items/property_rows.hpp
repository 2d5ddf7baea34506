// The rows that show a magic tool's properties: the detail row (`EquipProperty`, which also invites the
// player to fill an empty essence slot), the before/after row of an enhancement preview, the title and
// value row of the forging preview and the level-up row. Titles, value formats and the percent flag come
// from the property table; percent values are scaled integers in which 10000 is 100 %.
#pragma once

#include <cstdint>
#include <string>

#include "game/ui/dialogs/contract_types.hpp"
#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class FaQi;
class FaQiProperty;
struct FaQiPropertyStatic;
class Label;
class TextureWidget;
class EquipProperty;

using OnEquipPropertySelected = Delegate<void(Handle<EquipProperty>)>;

class EquipProperty : public Component {
 public:
  static void Describe(Type<EquipProperty>& type);

  void SetProperty(Ref<FaQiProperty> property);
  void SetOnChoosedZhenYuan(OnChoosed on_choosed) { _on_choosed_zhenyuan = std::move(on_choosed); }
  void SetOnSelected(OnEquipPropertySelected on_selected) { _on_selected = std::move(on_selected); }
  void OnClicked();
  int32_t GetHeight() const;
  void OnClickSelectArea();
  void SetSelected(bool selected);
  void SetBackgroundColor(float r, float g, float b, float a);

  Ref<FaQiProperty> _property;
  Handle<Label> _text;
  Handle<TextureWidget> _head_icon;
  Handle<GameObject> _action_bg;
  OnChoosed _on_choosed_zhenyuan;
  Handle<GameObject> _selected_frame;
  OnEquipPropertySelected _on_selected;
  Handle<TextureWidget> _bg;
};

class EquipAttrUpShow : public Component {
 public:
  static void Describe(Type<EquipAttrUpShow>& type);

  void SetUp(Ref<FaQiProperty> attr_from, Ref<FaQiProperty> attr_to);
  /// The value as the row shows it: a percent with its sign, or the integer.
  static std::string FormatPropertyValue(const Ref<FaQiPropertyStatic>& row, const Ref<FaQiProperty>& property);

  Handle<Label> _attr_title;
  Handle<TextureWidget> _from_attr_icon;
  Handle<Label> _from_attr_value;
  Handle<TextureWidget> _to_attr_icon;
  Handle<Label> _to_attr_value;
  Handle<GameObject> _arrow;
};

class PropertyShow : public Component {
 public:
  static void Describe(Type<PropertyShow>& type);

  void SetProperty(Ref<FaQiProperty> property, bool value_is_unknown);
  void SetPropertyText(std::string title, std::string value);

  Handle<Label> _title;
  Handle<Label> _value;
};

class FaQiLvUpPropertyShow : public Component {
 public:
  static void Describe(Type<FaQiLvUpPropertyShow>& type);

  void Setup(Ref<FaQi> faqi, int32_t property_index, bool can_lvup);
  /// The row's value format filled with the value: a percent with one decimal, or the integer.
  static std::string FormatPropertyValue(const Ref<FaQiPropertyStatic>& row, int32_t value);
  void ShowEmpty();

  Handle<Label> _title_lb;
  Handle<Label> _value_lb;
  Handle<Label> _preview_value_lb;
};

/// A percent value (10000 is 100 %) with one decimal, "0.0".
std::string PercentOneDecimal(int32_t value);

}  // namespace brevink
