/*
 * Fills the entries from which the player picks an essence item or a garrison unit, and hands
 * clicks on them to a callback. Each Setup stores its subject and callback first and draws
 * afterwards, so an entry that could not be drawn still answers clicks. The candidate entry is
 * additionally gated by SetChooseable, while the garrison slot also accepts an empty unit as a
 * normal state. The remaining types are only registered here with their widget fields and have no
 * behaviour in this code.
 */
#include "game/ui/units/unit_choosers.hpp"

#include <string>

#include "game/core/localization_service.hpp"
#include "game/items/mat.hpp"
#include "game/progression/time_reward_manager.hpp"
#include "game/tables/items/area_tables.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/ui/units/view_text.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {
namespace {

// Background of a candidate that already holds an area point; 200 of 255 is about 0.78, a light
// grey.
const Color kStationedTint{200.0f / 255, 200.0f / 255, 200.0f / 255, 1.0f};
constexpr float kUnchooseableAlpha = 0.65f;
/// Without grades the candidate is measured by the first kind of requirement.
constexpr auto kDefaultRequireType = static_cast<eWuXingRequireType>(1);

}  // namespace

void ChooseZhenYuanItem::Describe(Type<ChooseZhenYuanItem>& type) {
  type.Base<Component>()
      .Field("_icon", &ChooseZhenYuanItem::_icon)
      .Field("_icon_bg", &ChooseZhenYuanItem::_icon_bg)
      .Field("_name", &ChooseZhenYuanItem::_name)
      .Field("_desc", &ChooseZhenYuanItem::_desc)
      .Method("Setup", &ChooseZhenYuanItem::Setup)
      .Method("OnClicked", &ChooseZhenYuanItem::OnClicked);
}
BREVINK_TYPE(ChooseZhenYuanItem)

void ChooseZhuShouUnitItem::Describe(Type<ChooseZhuShouUnitItem>& type) {
  using C = ChooseZhuShouUnitItem;
  type.Base<Component>()
      .Field("_whole_item", &C::_whole_item)
      .Field("_icon", &C::_icon)
      .Field("_name_lb", &C::_name_lb)
      .Field("_level_lb", &C::_level_lb)
      .Field("_zhushou_building_lb", &C::_zhushou_building_lb)
      .Field("_choose_obj", &C::_choose_obj)
      .Field("_choosed_obj", &C::_choosed_obj)
      .Field("_linggens_grid", &C::_linggens_grid)
      .Field("_linggens", &C::_linggens)
      .Field("_linggen_icon", &C::_linggen_icon)
      .Field("_linggen_value", &C::_linggen_value)
      .Field("_bg", &C::_bg)
      .Field("_is_chooseable", &C::_is_chooseable)
      .Method("Setup", &C::Setup)
      .Method("SetChooseable", &C::SetChooseable)
      .Method("OnClicked", &C::OnClicked)
      .Method("GetUnit", &C::GetUnit);
}
BREVINK_TYPE(ChooseZhuShouUnitItem)

void ZhuShouUnitItem::Describe(Type<ZhuShouUnitItem>& type) {
  type.Base<Component>()
      .Field("_head_empty", &ZhuShouUnitItem::_head_empty)
      .Field("_unit_head", &ZhuShouUnitItem::_unit_head)
      .Field("_name_lb", &ZhuShouUnitItem::_name_lb)
      .Field("_icon", &ZhuShouUnitItem::_icon)
      .Field("_slot_index", &ZhuShouUnitItem::_slot_index)
      .Method("Setup", &ZhuShouUnitItem::Setup)
      .Method("OnClicked", &ZhuShouUnitItem::OnClicked)
      .Method("GetUnit", &ZhuShouUnitItem::GetUnit);
}
BREVINK_TYPE(ZhuShouUnitItem)

void UseDanYaoPanel::Describe(Type<UseDanYaoPanel>& type) {
  // Only fields are registered for this type and the holders after it.
  type.Base<AssetReference>()
      .Field("_dlg", &UseDanYaoPanel::_dlg)
      .Field("_groups_p", &UseDanYaoPanel::_groups_p)
      .Field("_groups_obj", &UseDanYaoPanel::_groups_obj)
      .Field("_sum_attr_lb", &UseDanYaoPanel::_sum_attr_lb);
}
BREVINK_TYPE(UseDanYaoPanel)

void UseDanYaoItemGroup::Describe(Type<UseDanYaoItemGroup>& type) {
  type.Base<AssetReference>()
      .Field("_title_lb", &UseDanYaoItemGroup::_title_lb)
      .Field("_items_p", &UseDanYaoItemGroup::_items_p)
      .Field("_items_obj", &UseDanYaoItemGroup::_items_obj)
      .Field("_columns", &UseDanYaoItemGroup::_columns)
      .Field("_reset_btn", &UseDanYaoItemGroup::_reset_btn)
      .Field("_bg", &UseDanYaoItemGroup::_bg);
}
BREVINK_TYPE(UseDanYaoItemGroup)

void UseDanYaoItem::Describe(Type<UseDanYaoItem>& type) {
  type.Base<AssetReference>()
      .Field("_bg_texes", &UseDanYaoItem::_bg_texes)
      .Field("_bg", &UseDanYaoItem::_bg)
      .Field("_use_state_lb", &UseDanYaoItem::_use_state_lb)
      .Field("_icon", &UseDanYaoItem::_icon)
      .Field("_name_lb", &UseDanYaoItem::_name_lb)
      .Field("_own_count_lb", &UseDanYaoItem::_own_count_lb);
}
BREVINK_TYPE(UseDanYaoItem)

void GongGaoItem::Describe(Type<GongGaoItem>& type) {
  type.Base<AssetReference>()
      .Field("_title_lb", &GongGaoItem::_title_lb)
      .Field("_btn_bg", &GongGaoItem::_btn_bg)
      .Field("_red_point", &GongGaoItem::_red_point)
      .Field("_selected_sign", &GongGaoItem::_selected_sign);
}
BREVINK_TYPE(GongGaoItem)

void ChooseZhenYuanItem::Setup(Ref<Mat> item, OnChoosed on_choosed) {
  _item = std::move(item);
  _on_choosed = std::move(on_choosed);
  // Without an item the widgets keep their earlier content; only the stored item and callback have
  // changed.
  if (!_item) {
    LogError("essence entry without an item");
    return;
  }
  // The static helpers of ItemBase take a reference to the base type, so the conversion is made
  // once here.
  Ref<ItemBase> base = _item;
  _icon->SetPicture(ItemBase::GetIcon(base));
  _icon->SetColor(ItemBase::GetIconColor(base));
  _name->SetText(ItemBase::GetName(base, true));
  _icon_bg->SetPicture(ItemBase::GetIconBG(_item->_type, _item->_level, _item->_uni_id));
  _icon_bg->SetColor(ItemBase::GetIconBGColor(base));
  _desc->SetText(_item->GetDescription());
}

void ChooseZhenYuanItem::OnClicked() {
  // Passes on whatever Setup stored, which is an empty reference if it was given no item.
  if (_on_choosed) _on_choosed(_item);
}

void ChooseZhuShouUnitItem::Setup(Handle<UnitControl> unit, OnChooseZhuShouUnitItem on_click_callback,
                                  bool is_area_point, ZhuShouGradeList grades) {
  _unit = std::move(unit);
  _on_click_callback = std::move(on_click_callback);
  if (!_unit) {
    LogError("garrison candidate without a unit");
    return;
  }
  const int32_t unit_id = _unit->GetUnitId();
  // The name and head icon come from the static unit table, the level text from the unit's live
  // data. Without a table row nothing is drawn.
  Ref<UnitDataStatic> row = GlobalUnit::Instance().SeekData(unit_id);
  if (!row) {
    LogError(Format("Not find unit id: {0}", unit_id));
    return;
  }
  _name_lb->SetText(row->GetName());
  _icon->SetPicture(row->GetHeadIcon(0));
  _level_lb->SetText(_unit->_data->GetXiuWeiName());

  // The first grade decides which requirement the unit is measured by, for the whole list. This
  // kind also selects the icon below.
  const eWuXingRequireType kind =
      grades.empty() || !grades.front() ? kDefaultRequireType : grades.front()->_require_type;
  const int32_t value = WuXingRequire::GetValueFromUnit(_unit, kind);
  // The icon and figure are written only if the value reaches a grade in the list. A value of 80
  // in a grade that adds 15 reads "80(+15%)".
  if (Ref<AreaPointZhuShouGradeData> grade = AreaPointZhuShouGradeData::LocateGrade(grades, value)) {
    _linggen_icon->SetPicture(WuXingRequire::GetIcon(kind));
    _linggen_value->SetText(std::to_string(value) + "(+" + std::to_string(grade->_add_percent) + "%)");
  }

  // The label's parent is switched and not the label itself, so whatever surrounds the text
  // appears and disappears with it.
  GameObject& label_parent = _zhushou_building_lb->GetTransform().Parent()->Object();
  const UnitData& data = *_unit->_data;
  if (is_area_point) {
    // An id of 0 means that the unit is at no area point; the building id in the other branch
    // works the same way.
    const bool stationed = data._area_point_id != 0;
    label_parent.SetActive(stationed);
    if (stationed) {
      Handle<TimeRewardManager> areas = TimeRewardManager::Instance();
      // If the manager doesn't exist, the place name is left empty and the caption is still shown.
      const std::string name = areas ? areas->GetAreaPointName(data._area_point_id) : std::string();
      _zhushou_building_lb->SetText(view_text::FormatLocalized("ui_zhushou_at", name));
    }
    // White is written back explicitly, so a tint from an earlier Setup doesn't remain on a reused
    // entry. The building branch leaves the background alone.
    _bg->SetColor(stationed ? kStationedTint : color::White);
  } else {
    const bool working = data._building_id != 0;
    label_parent.SetActive(working);
    if (working) {
      // The name's key is made from the id: building 3 looks up "ui_building_name_3". The result
      // is then placed into the same caption that area points use.
      _zhushou_building_lb->SetText(view_text::FormatLocalized(
          "ui_zhushou_at", LocalizationService::Get("ui_building_name_" + std::to_string(data._building_id))));
    }
  }
}

void ChooseZhuShouUnitItem::SetChooseable(bool is_chooseable) {
  // The flag is what OnClicked tests; the lines below only make it visible. Setup doesn't touch
  // it, so the two can be called independently.
  _is_chooseable = is_chooseable;
  _whole_item->SetAlpha(is_chooseable ? 1.0f : kUnchooseableAlpha);
  // Red marks the place caption of a unit that can't be chosen.
  _zhushou_building_lb->SetColor(is_chooseable ? color::White : Color{1, 0, 0, 1});
  // Exactly one of the two objects is active, so both must be switched together.
  _choose_obj->SetActive(is_chooseable);
  _choosed_obj->SetActive(!is_chooseable);
}

void ChooseZhuShouUnitItem::OnClicked() {
  // Hands over the entry and not the unit, so the receiver can also change the entry, for example
  // through SetChooseable.
  if (_is_chooseable && _on_click_callback) _on_click_callback(Handle<ChooseZhuShouUnitItem>(this));
}

void ZhuShouUnitItem::Setup(Handle<UnitControl> unit, OnClickZhuShouUnitItem on_click_callback) {
  _unit = std::move(unit);
  _on_click_callback = std::move(on_click_callback);
  // No unit is a valid state and means a free slot, so it is not logged. The callback is already
  // stored, which keeps the free slot clickable.
  if (!_unit) {
    _head_empty->SetActive(true);
    _unit_head->SetActive(false);
    return;
  }
  Ref<UnitDataStatic> row = GlobalUnit::Instance().SeekData(_unit->GetUnitId());
  // Checked before the slot is switched to its occupied look, so an unknown id leaves the previous
  // appearance in place.
  if (!row) {
    LogError("Not find unit id " + std::to_string(_unit->GetUnitId()));
    return;
  }
  _head_empty->SetActive(false);
  _unit_head->SetActive(true);
  _name_lb->SetText(row->GetName());
  _icon->SetPicture(row->GetHeadIcon(0));
}

void ZhuShouUnitItem::OnClicked() {
  // There is no test for a unit here: a free slot reports its click too, so the receiver must be
  // ready for an empty one.
  if (_on_click_callback) _on_click_callback(Handle<ZhuShouUnitItem>(this));
}

}  // namespace brevink
