// The small item widgets around the bag: the plain material cell, a unit's equipment slot, the small
// magic-tool card, an item's source line, the equipment-plan button, the bag's material-use panel
// reference and the skin cell of the dressing panel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/hotfix/asset_reference.hpp"
#include "game/items/item_types.hpp"
#include "game/ui/dialogs/contract_types.hpp"
#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

// Declarations are enough here, because the widgets hold these types only through handles and
// references; the source file includes the full types it works with.
class EquipItem;
class ItemBase;
class ItemSlot;
class Label;
class RedPoint;
struct SkinData;
class Texture;
class TextureWidget;
class UnitControl;
class Widget;

using OnSlotShowing = Delegate<void(Handle<ItemSlot>)>;

// A material cell whose selected and checked marks are independent: each has its own setter and
// its own marker object.
class MatItem : public Component {
 public:
  static void Describe(Type<MatItem>& type);

  /// Clears the choose callback: the owner sets it afterwards.
  void Setup(Ref<ItemBase> item, eItemShowType show_type);
  // Holds a single callback, so a second call replaces the first.
  void SetOnChoosed(OnChoosed on_choosed) { _on_choosed = std::move(on_choosed); }
  void OnClicked();
  void SetSelected(bool selected);
  void SetChecked(bool checked);
  bool IsChecked() const { return _checked; }
  // Returns a reference to the member, so what it refers to changes with the next Setup. Copy the
  // Ref to keep the item.
  const Ref<ItemBase>& GetItem() const { return _item; }

  Ref<ItemBase> _item;
  // Kept as a plain integer; Setup casts the enum on the way in.
  int32_t _show_type = 0;
  Handle<TextureWidget> _icon;
  Handle<Label> _name;
  Handle<TextureWidget> _bg;
  Handle<Label> _type_lb;
  Handle<Label> _count_lb;
  OnChoosed _on_choosed;
  Handle<GameObject> _selected_sign;
  Handle<GameObject> _checked_sign;
  bool _checked = false;
};

// One equipment slot, filled or empty. It remembers the kind it accepts separately from the item,
// so an empty slot still knows what fits.
class ItemSlot : public Component {
 public:
  static void Describe(Type<ItemSlot>& type);

  // Call it again whenever the unit, its suit or the bag changes, since the dimming of an empty
  // slot is worked out only during this call.
  void Setup(Handle<UnitControl> cur_unit, Ref<ItemBase> item, eItemType fit_type, OnSlotShowing slot_showing_notify);
  void OnClicked();
  // Casts back the number stored by the last Setup. This is the kind the slot accepts, not the
  // kind of the item in it.
  eItemType GetFitType() const { return static_cast<eItemType>(_type); }
  const Ref<ItemBase>& GetItem() const { return _item; }

  Handle<TextureWidget> _icon;
  Handle<Label> _name_lb;
  Handle<Label> _forge_lv;
  Handle<Widget> _name_bg;
  Handle<TextureWidget> _bg;
  Handle<Label> _type_lb;
  int32_t _slot_id = 0;
  Handle<Label> _quality_lb;
  Handle<TextureWidget> _quality_bg;
  int32_t _type = 0;
  Ref<ItemBase> _item;
  OnSlotShowing _slot_showing_notify;
  // This icon and the mask below may be left unset; Setup checks for that before using them.
  Handle<TextureWidget> _equip_type_icon;
  Handle<GameObject> _qiwen_mask;

 private:
  /// True when the bag holds an item of the slot's kind that this unit could put on.
  static bool BagHoldsUsable(const Handle<UnitControl>& cur_unit, eItemType fit_type);
};

// A card that shows either an item's icon and name or, with no item, the placeholder of the given
// type.
class FaQiItemDetail : public Component {
 public:
  static void Describe(Type<FaQiItemDetail>& type);
  void Setup(Ref<ItemBase> item, eItemType type);

  Ref<ItemBase> _item;
  Handle<TextureWidget> _icon;
  Handle<Label> _name;
  Handle<Label> _name_desc;
  Handle<Label> _lv_info;
  Handle<Label> _func_detail;
};

class ItemSourceItem : public Component {
 public:
  static void Describe(Type<ItemSourceItem>& type);
  void Setup(std::string source);

  Handle<Label> _source_lb;
};

// Declared ahead of the class because the delegate type names it and the class in turn stores that
// delegate.
class EquipPlanButton;
using OnEquipPlanButtonClicked = Delegate<void(Handle<EquipPlanButton>)>;

// A button that only changes its look in SetSelected. A click does not select it; the owner's
// handler has to do that.
class EquipPlanButton : public Component {
 public:
  static void Describe(Type<EquipPlanButton>& type);
  void SetSelected(bool selected);
  void SetOnClicked(OnEquipPlanButtonClicked on_clicked) { _on_clicked = std::move(on_clicked); }
  void OnClicked();

  Handle<Widget> _bg;
  // The parts that shrink when the button is not selected; the background fades but is scaled only
  // if its transform is listed here.
  std::vector<Handle<Transform>> _scale_p;
  OnEquipPlanButtonClicked _on_clicked;
};

/// The material-use panel of the bag dialog; its module gives it its behaviour.
class MatUsePanel : public AssetReference {
 public:
  static void Describe(Type<MatUsePanel>& type);

  Handle<GameObject> _dlg;
  Handle<EquipItem> _preview_item;
  Handle<Label> _preview_item_count_lb;
  Handle<Label> _count_lb;
};

// As with the plan button, the delegate needs the class name before the class is defined.
class DressItem;
using OnDressItemClicked = Delegate<void(Handle<DressItem>)>;

/// One skin in the dressing panel.
class DressItem : public Component {
 public:
  static void Describe(Type<DressItem>& type);

  void SetUp(Ref<SkinData> skin, bool is_checked, OnDressItemClicked on_clicked_call_back);
  void SetSelected(bool selected);
  void RefreshSelected();
  void OnClicked();
  int32_t GetDressId() const;
  // Builds one path per skin, whoever the unit is: skin 12 gives "skin/12".
  static std::string GetRedPointPath(int32_t skin_id) { return "skin/" + std::to_string(skin_id); }
  // Unlike the path above, this key is separate for each unit: unit 3 with skin 12 gives
  // "skin_red_point_3_12". The underscore between the ids keeps unit 1 with skin 23 apart from
  // unit 12 with skin 3.
  static std::string GetUnitSkinRedPointKey(int32_t unit_id, int32_t skin_id) {
    return "skin_red_point_" + std::to_string(unit_id) + "_" + std::to_string(skin_id);
  }

  Handle<Label> _name;
  Handle<TextureWidget> _icon;
  Handle<TextureWidget> _bg;
  Handle<GameObject> _checked_sign;
  Handle<GameObject> _locked_sign;
  OnDressItemClicked _on_clicked;
  std::vector<Ref<Texture>> _bg_texes;  // unselected, selected
  Handle<RedPoint> _red_point;
  Ref<SkinData> _skin;
  bool _is_sel = false;
  bool _is_unlocked = false;
  std::string _red_point_path;
};

}  // namespace brevink
