// The unit and skin offers of the map's shops: the offered unit's picture, name, element and weapon, its price,
// and whether the player has it already.
#include <string>

#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/player/data_control.hpp"
#include "game/tables/items/economy_tables.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/ui/dialogs/shop.hpp"
#include "game/ui/items/item_cells.hpp"
#include "game/ui/progression/shop_widgets.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

// Lets a cell be laid out without the object: an empty handle is skipped, so its caller needs no
// test.
void SetActive(const Handle<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void Tip(std::string_view key) { Utils::Instance()->ShowTip(LocalizationService::Get(key)); }

/// The background of an element: metal, wood, water, fire, earth, then the undivided one; -1 for others.
int32_t ElementIndex(eUnitWuXingType element) {
  // The numbers are positions in _bg_texes, so that list must be filled in this same order: Shui
  // gives 2 and takes the third texture.
  switch (element) {
    case eUnitWuXingType::Jin: return 0;
    case eUnitWuXingType::Mu: return 1;
    case eUnitWuXingType::Shui: return 2;
    case eUnitWuXingType::Huo: return 3;
    case eUnitWuXingType::Tu: return 4;
    case eUnitWuXingType::HunYuan: return 5;
    default: return -1;
  }
}

}  // namespace

// _shop_unit is left out because Setup fills it from the offer table.
void ShopUnitItem::Describe(Type<ShopUnitItem>& type) {
  type.Base<Component>()
      .Field("_icon", &ShopUnitItem::_icon)
      .Field("_icon_bg", &ShopUnitItem::_icon_bg)
      .Field("_bg_texes", &ShopUnitItem::_bg_texes)
      .Field("_name", &ShopUnitItem::_name)
      .Field("_frame", &ShopUnitItem::_frame)
      .Field("_sold_out_sign", &ShopUnitItem::_sold_out_sign)
      .Field("_price", &ShopUnitItem::_price)
      .Field("_weapon_icon", &ShopUnitItem::_weapon_icon)
      .Field("_skin_name", &ShopUnitItem::_skin_name)
      .Method("Setup", &ShopUnitItem::Setup)
      .Method("Refresh", &ShopUnitItem::Refresh)
      .Method("OnClicked", &ShopUnitItem::OnClicked)
      .Method("IsUnlocked", &ShopUnitItem::IsUnlocked);
}
BREVINK_TYPE(ShopUnitItem)

void ShopUnitItem::Setup(int32_t asset_id, int32_t price) {
  // The new result replaces the old offer even when the lookup fails. After a miss _shop_unit is
  // null, so IsUnlocked answers false and OnClicked does nothing, while the widgets keep what they
  // showed before.
  _shop_unit = GlobalShopUnitInfoTable::Instance().SeekData(asset_id);
  if (!_shop_unit) {
    LogError("ShopUnitItem: no unit offer " + std::to_string(asset_id));
    return;
  }
  if (Ref<UnitDataStatic> unit = GlobalUnit::Instance().SeekData(_shop_unit->unit_id)) {
    _icon->SetPicture(unit->GetHeadTallIcon(_shop_unit->skin_id));
    _name->SetText(unit->GetName());
  } else {
    // An offer whose unit is missing still goes on to its price and sold-out state; just the name
    // is blanked and the picture is left alone.
    LogError(Format("ShopUnitItem: offer {0} names no unit {1}", asset_id, _shop_unit->unit_id));
    _name->SetText("");
  }
  _price->SetText(std::to_string(price));
  if (Ref<CharacterDataStatic> character = GlobalCharacterTable::Instance().SeekData(_shop_unit->unit_id)) {
    const int32_t index = ElementIndex(character->GetWuXingType());
    // The list may be shorter than the element range: with five textures, HunYuan gives 5, which
    // fails the test, and the background stays as it was. The -1 of an unlisted element is stopped
    // before the cast to an unsigned index.
    if (index >= 0 && static_cast<std::size_t>(index) < _bg_texes.size()) {
      _icon_bg->SetPicture(_bg_texes[static_cast<std::size_t>(index)]);
    }
    if (_weapon_icon) _weapon_icon->SetPicture(GlobalThings::Instance()->GetEquipTypeTex(character->weapon_type));
  }
  // Comes after _shop_unit is set, since the unlocked state is worked out from that offer.
  Refresh();
}

bool ShopUnitItem::IsUnlocked() const {
  if (!_shop_unit) return false;
  Handle<DataControl> data = DataControl::Instance();
  // Without player data the offer counts as not owned, so the price is shown instead of the sign.
  if (!data) return false;
  // A skin_id of zero or less marks an offer of the unit itself, owned once the player's data
  // returns that unit; a positive one asks about that skin alone, whether or not the unit is
  // owned.
  if (_shop_unit->skin_id <= 0) return static_cast<bool>(data->GetUnit(_shop_unit->unit_id));
  return data->GetSkinUnlocked(_shop_unit->skin_id);
}

// The sign and the price's parent are switched in opposition, so one shows at a time. Ownership is
// not watched here: call this again after it changes.
void ShopUnitItem::Refresh() {
  const bool unlocked = IsUnlocked();
  SetActive(_sold_out_sign, unlocked);
  SetParentActive(*_price, !unlocked);
}

void ShopUnitItem::OnClicked() {
  if (!_shop_unit) return;
  const bool is_unit = _shop_unit->skin_id <= 0;
  // Ownership is asked afresh instead of read from the sign, which may date from an earlier
  // Refresh.
  if (IsUnlocked()) {
    Tip(is_unit ? "tip_unit_already_unlocked" : "tip_unitskin_already_unlocked");
  } else if (is_unit) {
    ShowShopUnitDetailDlg::Instance()->ShowUp(_shop_unit->asset_id);
  } else {
    ShowShopUnitSkinDetailDlg::Instance()->ShowUp(_shop_unit->asset_id);
  }
}

}  // namespace brevink
