/*
 * Turns properties of a magic tool into label texts, icons and colours for four kinds of row. Each
 * row looks up the static table row by property id, takes the title or value format from it, and
 * formats the stored integer as a percent or a plain number. The rows keep no copy of the table
 * data, so a changed property shows after the next set-up call. Where the table has no row for an
 * id, each widget has its own fallback: plain text, unchanged labels or an empty row.
 */
#include "game/ui/items/property_rows.hpp"

#include "game/core/global_things.hpp"
#include "game/core/scaled_integer.hpp"
#include "game/core/utils.hpp"
#include "game/items/faqi.hpp"
#include "game/items/faqi_property.hpp"
#include "game/server/app_data.hpp"
#include "game/tables/items/faqi_tables.hpp"
#include "game/tables/units/cell_text.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

constexpr float kQiWenIconScale = 1.2f;
constexpr float kXiLianIconScale = 1.1f;

void SetActive(const Handle<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// The result may be null for an id the table lacks, so callers test it before reading a title or
// format.
Ref<FaQiPropertyStatic> RowOf(eFaQiPropertyType id) { return GlobalFaQiPropertyTable::Instance().SeekData(id); }

}  // namespace

// 1250 becomes "12.5". No percent sign is added here; the rows below pass the text through the
// table's value format, which has the last word on how it looks.
std::string PercentOneDecimal(int32_t value) { return ToText(ScaledInteger::ConvertToPercent(value), "0.0"); }

// ---- EquipProperty ----

void EquipProperty::Describe(Type<EquipProperty>& type) {
  type.Base<Component>()
      .Field("_text", &EquipProperty::_text)
      .Field("_head_icon", &EquipProperty::_head_icon)
      .Field("_action_bg", &EquipProperty::_action_bg)
      .Field("_selected_frame", &EquipProperty::_selected_frame)
      .Field("_bg", &EquipProperty::_bg)
      .Method("SetProperty", &EquipProperty::SetProperty)
      .Method("SetOnChoosedZhenYuan", &EquipProperty::SetOnChoosedZhenYuan)
      .Method("SetOnSelected", &EquipProperty::SetOnSelected)
      .Method("OnClicked", &EquipProperty::OnClicked)
      .Method("GetHeight", &EquipProperty::GetHeight)
      .Method("OnClickSelectArea", &EquipProperty::OnClickSelectArea)
      .Method("SetSelected", &EquipProperty::SetSelected)
      .Method("SetBackgroundColor", &EquipProperty::SetBackgroundColor);
}
BREVINK_TYPE(EquipProperty)

void EquipProperty::SetProperty(Ref<FaQiProperty> property) {
  // Cleared before anything else, so that a reused row which last showed a slot does not keep its
  // action background, even when the new property is null.
  SetActive(_action_bg, false);
  _property = std::move(property);
  if (!_property) {
    Object().SetActive(false);
    _text->SetText("");
    return;
  }
  // An earlier null property may have switched the object off.
  Object().SetActive(true);
  const FaQiProperty& shown = *_property;
  _head_icon->SetColor(FaQiProperty::GetHeadIconColor(shown._id, shown._score_times));
  const GlobalThings& things = *GlobalThings::Instance();
  float scale = 1.0f;
  // Tested before the xilian flag, so a property that is both gets the qiwen icon and scale.
  if (FaQiProperty::IsQiWenProperty(shown._id)) {
    _head_icon->SetPicture(things._property_qiwen_icon);
    scale = kQiWenIconScale;
  } else if (shown._is_xilian) {
    _head_icon->SetPicture(things._property_xilian_icon);
    scale = kXiLianIconScale;
  } else {
    _head_icon->SetPicture(things._property_normal_icon);
  }
  // Set on every call, also for the normal icon, so a reused row goes back from 1.2 or 1.1 to 1.
  _head_icon->GetTransform().SetLocalScale({scale, scale, scale});
  const Ref<FaQiPropertyStatic> row = RowOf(shown._id);
  // The range is shown when the global setting is on and the table row exists with a quality other
  // than qiwen; a missing row means no range.
  const bool min_max =
      AppData::Instance()._property_min_max && row && row->quality != FaQiPropertyStatic::kQiWenQuality;
  _text->SetText(shown.GetDescription(false, min_max));
  if (shown._id == eFaQiPropertyType::Slot) SetActive(_action_bg, true);
}

// Clicks on anything but a slot property are ignored. The dialog gets the callback stored at the
// time of the click, so SetOnChoosedZhenYuan has to run before it.
void EquipProperty::OnClicked() {
  if (_property && _property->_id == eFaQiPropertyType::Slot)
    ChooseZhenYuanDlg::Instance()->ShowUp(_on_choosed_zhenyuan);
}

// Measures the printed text, so it is meaningful after SetProperty; the fraction is cut off, and
// 23.7 gives 23.
int32_t EquipProperty::GetHeight() const { return static_cast<int32_t>(_text->PrintedSize().y); }

// Reports the click to the listener without touching the frame; SetSelected is what shows or hides
// it.
void EquipProperty::OnClickSelectArea() {
  if (_on_selected) _on_selected(Handle<EquipProperty>(this));
}

void EquipProperty::SetSelected(bool selected) { SetActive(_selected_frame, selected); }

void EquipProperty::SetBackgroundColor(float r, float g, float b, float a) {
  if (_bg) _bg->SetColor({r, g, b, a});
}

// ---- EquipAttrUpShow ----

void EquipAttrUpShow::Describe(Type<EquipAttrUpShow>& type) {
  type.Base<Component>()
      .Field("_attr_title", &EquipAttrUpShow::_attr_title)
      .Field("_from_attr_icon", &EquipAttrUpShow::_from_attr_icon)
      .Field("_from_attr_value", &EquipAttrUpShow::_from_attr_value)
      .Field("_to_attr_icon", &EquipAttrUpShow::_to_attr_icon)
      .Field("_to_attr_value", &EquipAttrUpShow::_to_attr_value)
      .Field("_arrow", &EquipAttrUpShow::_arrow)
      .Method("SetUp", &EquipAttrUpShow::SetUp);
}
BREVINK_TYPE(EquipAttrUpShow)

std::string EquipAttrUpShow::FormatPropertyValue(const Ref<FaQiPropertyStatic>& row,
                                                 const Ref<FaQiProperty>& property) {
  // A missing row falls through to the plain integer, so a stored 1250 prints as "1250"; with a
  // percent row it is converted to 12.5 percent and gets the sign. The property itself must not be
  // null.
  if (row && row->is_percent) return Utils::ToString1(ScaledInteger::ConvertToPercent(property->_value)) + "%";
  return std::to_string(property->_value);
}

// attr_to is required, since it supplies the title and the right-hand value. attr_from may be null
// when there is nothing to compare with; then the left side and the arrow are hidden.
void EquipAttrUpShow::SetUp(Ref<FaQiProperty> attr_from, Ref<FaQiProperty> attr_to) {
  const Ref<FaQiPropertyStatic> row = RowOf(attr_to->_id);
  if (row) _attr_title->SetText(row->title);
  // Looks up the row for each property's own id, so the two sides are formatted independently if
  // their ids differ.
  auto fill = [&](const Ref<FaQiProperty>& property, const Handle<TextureWidget>& icon, const Handle<Label>& value) {
    icon->SetColor(FaQiProperty::GetHeadIconColor(property->_id, property->_score_times));
    value->SetText(FormatPropertyValue(RowOf(property->_id), property));
  };
  if (attr_from) {
    fill(attr_from, _from_attr_icon, _from_attr_value);
  } else {
    _from_attr_icon->Object().SetActive(false);
    _from_attr_value->Object().SetActive(false);
    SetActive(_arrow, false);
  }
  fill(attr_to, _to_attr_icon, _to_attr_value);
}

// ---- PropertyShow ----

void PropertyShow::Describe(Type<PropertyShow>& type) {
  type.Base<Component>()
      .Field("_title", &PropertyShow::_title)
      .Field("_value", &PropertyShow::_value)
      .Method("SetProperty", &PropertyShow::SetProperty)
      .Method("SetPropertyText", &PropertyShow::SetPropertyText);
}
BREVINK_TYPE(PropertyShow)

void PropertyShow::SetProperty(Ref<FaQiProperty> property, bool value_is_unknown) {
  const Ref<FaQiPropertyStatic> row = RowOf(property->_id);
  // Without a row there is neither title nor format, so both labels keep their earlier text.
  if (!row) return;
  _title->SetText(row->title);
  std::string value;
  // The unknown sign takes the place of the number but still goes through the row's value format,
  // so the surrounding text stays the same.
  if (value_is_unknown) {
    value = std::string(FaQiProperty::UnknownValueSign);
  } else if (FaQiProperty::IsPropertyPercent(property->_id)) {
    value = PercentOneDecimal(property->_value);
  } else {
    value = std::to_string(property->_value);
  }
  _value->SetText(cell_text::FormatCell(row->value, value));
}

void PropertyShow::SetPropertyText(std::string title, std::string value) {
  _title->SetText(std::move(title));
  _value->SetText(std::move(value));
}

// ---- FaQiLvUpPropertyShow ----

void FaQiLvUpPropertyShow::Describe(Type<FaQiLvUpPropertyShow>& type) {
  type.Base<Component>()
      .Field("_title_lb", &FaQiLvUpPropertyShow::_title_lb)
      .Field("_value_lb", &FaQiLvUpPropertyShow::_value_lb)
      .Field("_preview_value_lb", &FaQiLvUpPropertyShow::_preview_value_lb)
      .Method("Setup", &FaQiLvUpPropertyShow::Setup)
      .Method("ShowEmpty", &FaQiLvUpPropertyShow::ShowEmpty);
}
BREVINK_TYPE(FaQiLvUpPropertyShow)

std::string FaQiLvUpPropertyShow::FormatPropertyValue(const Ref<FaQiPropertyStatic>& row, int32_t value) {
  // The number is made first and then put into the row's format: 1250 goes in as "12.5" for a
  // percent row and as "1250" otherwise. The row must not be null; Setup checks that before
  // calling.
  return cell_text::FormatCell(row->value, row->is_percent ? PercentOneDecimal(value) : std::to_string(value));
}

void FaQiLvUpPropertyShow::Setup(Ref<FaQi> faqi, int32_t property_index, bool can_lvup) {
  const auto& properties = *faqi->_properties;
  // The index is checked as a signed number, so a negative one is caught before the cast below.
  // With three properties 0 to 2 are valid; -1 or 3 logs an error and blanks the row.
  if (property_index < 0 || property_index >= static_cast<int32_t>(properties.size())) {
    LogError("property_index out of range.");
    ShowEmpty();
    return;
  }
  const Ref<FaQiProperty>& property = properties[static_cast<std::size_t>(property_index)];
  const Ref<FaQiProperty> preview = property->CreateNextLevel(faqi->_level, faqi->_forge_lv, eItemQuality::Star0);
  const Ref<FaQiPropertyStatic> row = RowOf(property->_id);
  if (!row) {
    LogError(Format("Not find FaQiPropertyStatic for {0}", EnumName(property->_id)));
    ShowEmpty();
    return;
  }
  _title_lb->SetText(row->title);
  _value_lb->SetText(FormatPropertyValue(row, property->_value));
  // The dashes stand for no next value: either levelling up is not possible now or CreateNextLevel
  // returned nothing.
  _preview_value_lb->SetText(can_lvup && preview ? FormatPropertyValue(row, preview->_value) : "--");
}

// Blanks the texts but leaves the object active, so the row keeps its place, unlike EquipProperty,
// which hides itself for a null property.
void FaQiLvUpPropertyShow::ShowEmpty() {
  _title_lb->SetText("");
  _value_lb->SetText("");
  _preview_value_lb->SetText("");
}

}  // namespace brevink
