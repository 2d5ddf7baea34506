/*
 * Builds the list of looks a unit can wear from its table row, shows one cell per look, and sends
 * the chosen change to the server. ShowUp fills the dialog and marks the worn skin, a click on a
 * cell moves the pick, and confirming compares the pick with the skin worn at that moment. The
 * pick is held twice, as a cell handle and as a skin id, and both are set together. The dialog
 * closes on cancel, on a confirm that changes nothing, or on a reply of 0.
 */
#include "game/ui/units/dress_panel.hpp"

#include <string>

#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/server/cloud_save.hpp"
#include "game/ui/items/item_widgets.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"

namespace brevink {
namespace {

// Skin id 0 is the default look and a valid pick, so "nothing picked" needs a value of its own.
constexpr int32_t kNoSkinPicked = -1;

}  // namespace

// Registers the three handles ShowUp works with; the unit, the cell list and the pick are run-time
// state and stay out.
void ChangeDressPanel::Describe(Type<ChangeDressPanel>& type) {
  using P = ChangeDressPanel;
  type.Base<Component>()
      .Field("_dlg", &P::_dlg)
      .Field("_dress_item_obj", &P::_dress_item_obj)
      .Field("_dress_item_p", &P::_dress_item_p)
      .Method("ShowUp", &P::ShowUp)
      .Method("OnDressItemClicked", &P::OnDressItemClicked)
      .Method("OnClickCloseChangeDress", &P::OnClickCloseChangeDress)
      .Method("OnClickConfirmChangeDress", &P::OnClickConfirmChangeDress)
      .Method("OnChangeDressOver", &P::OnChangeDressOver);
}
BREVINK_TYPE(ChangeDressPanel)

SkinDataList ChangeDressPanel::GetSkinDatas(const Handle<UnitControl>& unit) { return GetSkinDatas(unit->GetUnitId()); }

// The model cell reads "look|id#look|id#look". For "a|12#b|13" the result is the default with look
// a and skin 12 with look b; "13" has no second part and ends the list.
SkinDataList ChangeDressPanel::GetSkinDatas(int32_t unit_id) {
  Ref<UnitDataStatic> row = GlobalUnit::Instance().SeekData(unit_id);
  if (!row) {
    LogError("Not Found Unit id " + std::to_string(unit_id));
    return {};
  }
  const std::vector<std::string> entries = Split(row->model, '|');
  if (entries.size() < 2) {
    LogError("unit did not have multi dress! " + std::to_string(unit_id));
    return {};
  }
  SkinDataList skins;
  skins.push_back(MakeRef<SkinData>(unit_id, 0, LocalizationService::Get("ui_skin_default"), entries[0]));
  for (std::size_t i = 1; i < entries.size(); ++i) {
    const std::vector<std::string> parts = Split(entries[i], '#');
    if (parts.size() != 2) {
      LogError("skin have no 2 part: " + entries[i]);
      break;
    }
    // A skin whose id is no number or has no row ends the list too: the skins before it stay offered.
    int32_t skin_id = 0;
    Ref<SkinDataStatic> skin_row =
        TryParseInt32(parts[0], skin_id) ? GlobalSkinTable::Instance().SeekData(skin_id) : nullptr;
    if (!skin_row) {
      LogError("skin not found: " + entries[i]);
      break;
    }
    skins.push_back(MakeRef<SkinData>(unit_id, skin_id, skin_row->name, parts[1]));
  }
  return skins;
}

// Skin 0 is never written. From 0 to 12 gives "12^1", from 12 to 0 gives "12^0", from 12 to 15
// gives "12^0|15^1", and from 0 to 0 an empty text.
std::string ChangeDressPanel::BuildChangeDressText(int32_t old_skin, int32_t new_skin) {
  std::string text;
  if (old_skin != 0) text = std::to_string(old_skin) + "^0";
  if (new_skin != 0) {
    if (!text.empty()) text += "|";
    text += std::to_string(new_skin) + "^1";
  }
  return text;
}

void ChangeDressPanel::ShowUp(Handle<UnitControl> unit) {
  _unit = std::move(unit);
  // Forget the previous unit's pick: a unit whose worn skin matches no cell opens with none picked.
  _cur_dress = nullptr;
  _cur_skin_id = kNoSkinPicked;
  _dress_item_list.clear();
  if (!_unit) {
    LogError("dress panel without a unit");
    return;
  }
  const SkinDataList skins = GetSkinDatas(_unit);
  Utils::ClearChildren(*_dress_item_p);
  _dress_item_list.clear();
  const int32_t worn = _unit->_data->_skin_index;
  for (std::size_t i = 0; i < skins.size(); ++i) {
    Handle<GameObject> cell = Utils::Instance()->QuickInstantiate(_dress_item_obj, _dress_item_p);
    cell->SetActive(true);  // the template may be kept inactive
    // Cells run along x from the parent's origin: 0, 540, 1080 and so on.
    cell->Transform().SetLocalPosition({kCellSpacing * static_cast<float>(i), 0, 0});
    const bool marked = skins[i]->id == worn;
    Handle<DressItem> item = cell->GetComponent<DressItem>();
    if (!item) {
      LogError("skin cell without a DressItem");
      continue;
    }
    item->SetUp(skins[i], marked,
                OnDressItemClicked::Bind(Handle<ChangeDressPanel>(this), &ChangeDressPanel::OnDressItemClicked));
    _dress_item_list.push_back(item);
    // The worn skin starts as the pick, so confirming without a click sends no request.
    if (marked) {
      _cur_dress = item;
      _cur_skin_id = skins[i]->id;
    }
  }
  Utils::Instance()->PopupDialog(_dlg, false, false, false);
}

// Repaints the whole list rather than just the old and new cell, so exactly the cells equal to the
// clicked one end up selected.
void ChangeDressPanel::OnDressItemClicked(Handle<DressItem> item) {
  if (!item) return;
  _cur_dress = item;
  _cur_skin_id = item->GetDressId();
  for (const Handle<DressItem>& cell : _dress_item_list) {
    if (cell) cell->SetSelected(cell == item);
  }
}

void ChangeDressPanel::OnClickCloseChangeDress() { _dlg->SetActive(false); }

void ChangeDressPanel::OnClickConfirmChangeDress() {
  const int32_t old_skin = _unit ? _unit->_data->_skin_index : 0;
  // The sentinel is tested here because BuildChangeDressText would otherwise write -1 as a skin
  // id.
  if (_cur_skin_id == kNoSkinPicked || !_unit || _cur_skin_id == old_skin) {
    _dlg->SetActive(false);
    return;
  }
  CloudSave::Instance().ChangeDress(
      BuildChangeDressText(old_skin, _cur_skin_id),
      OnActionOver::Bind(Handle<ChangeDressPanel>(this), &ChangeDressPanel::OnChangeDressOver));
}

void ChangeDressPanel::OnChangeDressOver(int32_t error_code) {
  // Any other code leaves the dialog open with the pick intact, so the player can confirm again.
  if (error_code == 0) _dlg->SetActive(false);
}

}  // namespace brevink
