/*
 * Shows spirit beasts in two forms, a full detail view and a compact list entry, and decides
 * whether a beast may be sold. In both, Setup stores the beast and RefreshShow repaints everything
 * from it, so RefreshShow alone is enough after the data changes. Who wears a beast is not stored
 * in the views; it is looked up by bag position at each refresh and each sale check. Talent rows
 * and the wearer's head are created on first need and afterwards hidden and reused.
 */
#include "game/ui/units/lingshou_views.hpp"

#include <string>

#include "game/core/global_things.hpp"
#include "game/core/utils.hpp"
#include "game/player/data_control.hpp"
#include "game/server/cloud_save.hpp"
#include "game/tables/units/lingshou_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/ui/dialogs/hero.hpp"
#include "game/ui/input_widgets.hpp"
#include "game/ui/units/view_text.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/grid.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {
namespace {

const Color kEarnedStar{1, 1, 1, 1};
// Missing stars are dimmed, not hidden, so the row keeps its full length.
const Color kMissingStar{0, 0, 0, 128.0f / 255};
constexpr float kSellableAlpha = 1.0f;
constexpr float kUnsellableAlpha = 0.5f;

// Grade 3 with five stars lights entries 0 to 2 and dims 3 and 4. A grade of 0 dims all of them,
// and one above the number of stars lights them all.
void ShowGradeStars(const std::vector<Handle<TextureWidget>>& stars, int32_t grade) {
  for (std::size_t i = 0; i < stars.size(); ++i) {
    if (stars[i]) stars[i]->SetColor(static_cast<int32_t>(i) < grade ? kEarnedStar : kMissingStar);
  }
}

/// The name of a unit from the unit table; empty without a row.
std::string UnitName(int32_t unit_id) {
  Ref<UnitDataStatic> row = GlobalUnit::Instance().SeekData(unit_id);
  return row ? row->GetName() : std::string();
}

// Searches by bag position, not by the beast's table id, so two beasts of the same kind are told
// apart. Without a DataControl the beast counts as unworn.
Handle<UnitControl> WearerOf(const LingShouData& beast) {
  Handle<DataControl> data = DataControl::Instance();
  return data ? data->FindHeroByLingShouBagId(beast._pos) : Handle<UnitControl>();
}

/// The parent object of a label, which the views show and hide in its place.
GameObject& ParentObject(const Handle<Label>& label) { return label->GetTransform().Parent()->Object(); }

}  // namespace

void LingShouDetailShow::Describe(Type<LingShouDetailShow>& type) {
  using D = LingShouDetailShow;
  // The beast, the viewing unit and the created talent rows are run-time state and are not
  // registered.
  type.Base<Component>()
      .Field("_lv_lb", &D::_lv_lb)
      .Field("_name_lb", &D::_name_lb)
      .Field("_icon", &D::_icon)
      .Field("_grade_stars", &D::_grade_stars)
      .Field("_tianfu_items_obj", &D::_tianfu_items_obj)
      .Field("_tianfu_items_p", &D::_tianfu_items_p)
      .Field("_tianfu_grid", &D::_tianfu_grid)
      .Field("_lock_checkbox", &D::_lock_checkbox)
      .Field("_grow_attr_slots", &D::_grow_attr_slots)
      .Field("_texing_attr_slots", &D::_texing_attr_slots)
      .Field("_equip_by_lb", &D::_equip_by_lb)
      .Field("_view_by_lb", &D::_view_by_lb)
      .Field("_sell_btn", &D::_sell_btn)
      .Method("Setup", &D::Setup)
      .Method("RefreshShow", &D::RefreshShow)
      .Method("OnClickLockCheckBox", &D::OnClickLockCheckBox);
}
BREVINK_TYPE(LingShouDetailShow)

void LingShouItem::Describe(Type<LingShouItem>& type) {
  // The beast and the created head are left out: Setup brings the first, and ShowUnitHead makes
  // the second from _unit_head_obj.
  type.Base<Component>()
      .Field("_icon", &LingShouItem::_icon)
      .Field("_bg", &LingShouItem::_bg)
      .Field("_grade_stars", &LingShouItem::_grade_stars)
      .Field("_name", &LingShouItem::_name)
      .Field("_lv", &LingShouItem::_lv)
      .Field("_lock_sign", &LingShouItem::_lock_sign)
      .Field("_unit_head_p", &LingShouItem::_unit_head_p)
      .Field("_unit_head_obj", &LingShouItem::_unit_head_obj)
      .Method("Setup", &LingShouItem::Setup)
      .Method("RefreshShow", &LingShouItem::RefreshShow)
      .Method("ShowUnitHead", &LingShouItem::ShowUnitHead)
      .Method("HideUnitHead", &LingShouItem::HideUnitHead)
      .Method("GetLingShou", &LingShouItem::GetLingShou)
      .Method("OnClicked", &LingShouItem::OnClicked);
}
BREVINK_TYPE(LingShouItem)

void LingShouPanel::Describe(Type<LingShouPanel>& type) {
  type.Base<AssetReference>()
      .Field("_items_obj", &LingShouPanel::_items_obj)
      .Field("_items_p", &LingShouPanel::_items_p)
      .Field("_empty_tip", &LingShouPanel::_empty_tip)
      .Field("_items_grid", &LingShouPanel::_items_grid);
}
BREVINK_TYPE(LingShouPanel)

void LingShouDetailShow::Start() {
  if (!_lock_checkbox) return;
  // The callback holds a handle and tests it on each click instead of relying on a bare this
  // pointer.
  Handle<LingShouDetailShow> self(this);
  _lock_checkbox->SetClickedCallBack([self](Handle<CheckBox> sender) {
    if (self) self->OnClickLockCheckBox(std::move(sender));
  });
}

// The unit is the one the beast is viewed for and may be null; the "viewed by" block is then
// hidden.
void LingShouDetailShow::Setup(Ref<LingShouData> data, Handle<UnitControl> unit) {
  _data = std::move(data);
  _unit = std::move(unit);
  RefreshShow();
}

void LingShouDetailShow::RefreshShow() {
  if (!_data) {
    LogError("beast detail without a beast");
    return;
  }
  const LingShouData& beast = *_data;
  _lv_lb->SetText(std::to_string(beast._lv));
  Ref<LingShouDataStatic> row = GlobalLingShouTable::Instance().SeekData(beast._id);
  _name_lb->SetText(row ? row->name : std::string());
  _icon->SetPicture(beast.GetFullIcon());
  ShowGradeStars(_grade_stars, beast._grade);

  // Rows are reused by index. After a beast with four talents, one with two fills rows 0 and 1 and
  // hides 2 and 3; a later beast with five creates only one more row.
  for (std::size_t i = 0; i < beast._tianfus.size(); ++i) {
    if (i >= _tianfu_items.size()) {
      Handle<GameObject> obj = Utils::Instance()->QuickInstantiate(_tianfu_items_obj, _tianfu_items_p);
      // The component is stored even if it is null, so that row i keeps matching talent i; the
      // loops skip null entries.
      _tianfu_items.push_back(obj->GetComponent<LingShouTianFuItem>());
    }
    const Handle<LingShouTianFuItem>& item = _tianfu_items[i];
    if (!item) continue;
    item->Object().SetActive(true);
    item->Setup(beast._tianfus[i]);
  }
  for (std::size_t i = beast._tianfus.size(); i < _tianfu_items.size(); ++i) {
    if (_tianfu_items[i]) _tianfu_items[i]->Object().SetActive(false);
  }
  // Runs after rows have been shown and hidden, so the grid is laid out for the final set.
  if (_tianfu_grid) _tianfu_grid->Reposition();

  if (_lock_checkbox) _lock_checkbox->SetChecked(beast._is_locked);

  // These slots are fixed in number, unlike the talent rows. Spare ones are hidden, and attributes
  // beyond the last slot are not shown, only logged.
  for (std::size_t i = 0; i < _grow_attr_slots.size(); ++i) {
    const bool used = i < beast._attrs.size();
    _grow_attr_slots[i]->Object().SetActive(used);
    if (used) _grow_attr_slots[i]->Setup(beast._attrs[i], _data);
  }
  if (beast._attrs.size() > _grow_attr_slots.size()) LogError("too many grow attr to show.");
  for (std::size_t i = 0; i < _texing_attr_slots.size(); ++i) {
    const bool used = i < beast._tezhis.size();
    _texing_attr_slots[i]->Object().SetActive(used);
    if (used) _texing_attr_slots[i]->Setup(beast._tezhis[i], _data, _unit);
  }
  if (beast._tezhis.size() > _texing_attr_slots.size()) LogError("too many texing attr to show.");

  Handle<UnitControl> wearer = WearerOf(beast);
  // The whole parent is switched, not just the label, so nothing else in the block stays behind
  // when nobody wears the beast.
  ParentObject(_equip_by_lb).SetActive(static_cast<bool>(wearer));
  if (wearer) {
    _equip_by_lb->SetText(view_text::FormatLocalized("ui_equip_by_unit", UnitName(wearer->GetUnitId())));
  }
  ParentObject(_view_by_lb).SetActive(static_cast<bool>(_unit));
  if (_unit) _view_by_lb->SetText(view_text::FormatLocalized("ui_view_by_unit", UnitName(_unit->GetUnitId())));

  std::string fail_reason_key;
  // Only the button's opacity depends on the result here. The reason key is filled in by the call
  // but not used.
  _sell_btn->SetAlpha(CheckCanSellLingShou(_data, fail_reason_key) ? kSellableAlpha : kUnsellableAlpha);
}

// On refusal the key names the text to show. The lock is tested before the wearer, so a beast that
// is both locked and worn reports the lock. A missing beast returns false with an empty key, so a
// caller cannot take an empty key to mean that the sale is allowed.
bool LingShouDetailShow::CheckCanSellLingShou(const Ref<LingShouData>& lingshou, std::string& fail_reason_key) {
  fail_reason_key.clear();
  if (!lingshou) {
    LogError("sale check without a beast");
    return false;
  }
  if (lingshou->_is_locked) {
    fail_reason_key = "tip_lingshou_is_locked";
    return false;
  }
  if (WearerOf(*lingshou)) {
    fail_reason_key = "tip_can_not_sell_lingshou_equiped_by_unit";
    return false;
  }
  return true;
}

void LingShouDetailShow::OnClickLockCheckBox(Handle<CheckBox> /*sender*/) {
  if (!_data) return;
  CloudSave& cloud = CloudSave::Instance();
  // The request follows the beast's stored lock state, not the checkbox's own mark. No completion
  // callback is passed.
  if (_data->_is_locked) {
    cloud.UnlockLingShou(_data->_pos, nullptr);
  } else {
    cloud.LockLingShou(_data->_pos, nullptr);
  }
}

void LingShouItem::Setup(Ref<LingShouData> lingshou) {
  _lingshou = std::move(lingshou);
  RefreshShow();
}

void LingShouItem::RefreshShow() {
  if (!_lingshou) {
    LogError("beast entry without a beast");
    return;
  }
  const LingShouData& beast = *_lingshou;
  _icon->SetPicture(beast.GetHeadIcon());
  Ref<LingShouDataStatic> row = GlobalLingShouTable::Instance().SeekData(beast._id);
  _name->SetText(row ? row->name : std::string());
  _lv->SetText(std::to_string(beast._lv));
  // Without a table row the name is empty and the background stays as it was, but the stars, lock
  // and wearer are still updated.
  if (!row) {
    LogError("beast not found: " + std::to_string(beast._id));
  } else if (Handle<GlobalThings> things = GlobalThings::Instance()) {
    // The element type counts from 1, so type 1 uses background 0. The index is checked while
    // still signed, which lets a type of 0 be caught as -1.
    const int32_t index = row->wuxing_type - 1;
    if (index >= 0 && index < static_cast<int32_t>(things->_lingshou_bgs.size())) {
      _bg->SetPicture(things->_lingshou_bgs[static_cast<std::size_t>(index)]);
    } else {
      LogError("beast background out of range: " + std::to_string(row->wuxing_type));
    }
  }
  ShowGradeStars(_grade_stars, beast._grade);
  if (_lock_sign) _lock_sign->SetActive(beast._is_locked);
  if (Handle<UnitControl> wearer = WearerOf(beast)) {
    ShowUnitHead(wearer);
  } else {
    // Needed because an entry can be refreshed after its beast was taken off, when the head from
    // the earlier refresh is still there.
    HideUnitHead();
  }
}

void LingShouItem::ShowUnitHead(Handle<UnitControl> unit) {
  // The head is created once per entry, on the first wearer; later calls only change its picture
  // and show it again. The unit must not be null, as it is dereferenced below.
  if (!_unit_head) {
    Handle<GameObject> obj = Utils::Instance()->QuickInstantiate(_unit_head_obj, _unit_head_p);
    _unit_head = obj->GetComponent<TextureWidget>();
  }
  Ref<UnitDataStatic> row = GlobalUnit::Instance().SeekData(unit->GetUnitId());
  if (row) {
    _unit_head->SetPicture(row->GetHeadIcon(0));
  } else {
    LogError("Not Found Unit id " + std::to_string(unit->GetUnitId()));
  }
  _unit_head->Object().SetActive(true);
}

void LingShouItem::HideUnitHead() {
  // An entry that never had a wearer has no head yet, so there is nothing to hide.
  if (_unit_head) _unit_head->Object().SetActive(false);
}

void LingShouItem::OnClicked() {
  if (Ref<SingleLingShouDlg> dialog = SingleLingShouDlg::Instance()) dialog->ShowUp(_lingshou);
}

}  // namespace brevink
