// The cells that show one item: the grid cell `EquipItem` of the bag, dock and crafting views, and the
// item icon `ItemIcon` inside it, whose background and size follow the item's kind (books lie tilted
// on a cover, essences sit on a ring). Cells redraw from their record when told to and report a click
// to the callback their owner set; they send no request.
#pragma once

#include <cstdint>
#include <string>

#include "game/items/item_types.hpp"
#include "game/ui/dialogs/contract_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class ItemBase;
class Label;
class TextureWidget;
class UnitHead;

class ItemIcon : public Component {
 public:
  static void Describe(Type<ItemIcon>& type);

  void Setup(const Ref<ItemBase>& item);

  Handle<TextureWidget> _icon;
  Handle<GameObject> _icon_bg_obj;
  Handle<TextureWidget> _bg;  // made from _icon_bg_obj on first need

 private:
  /// The background, made ready and shown; none without a template.
  Handle<TextureWidget> ReadyBackground();
};

class EquipItem : public Component {
 public:
  static void Describe(Type<EquipItem>& type);

  void Setup(Ref<ItemBase> item, eItemShowType show_type);
  void Refresh();
  void SetOnChoosed(OnChoosed on_choosed) { _on_choosed = std::move(on_choosed); }
  void SetSellCount(int32_t count);
  int32_t GetSellCount() const { return _sell_count; }
  const Ref<ItemBase>& GetItem() const { return _item; }
  eItemShowType GetShowType() const { return static_cast<eItemShowType>(_show_type); }
  bool IsChecked() const { return _checked; }
  void SetCount(std::string text);
  void SetSelected(bool selected);
  void SetChecked(bool checked);
  void ClearNewFlag();
  void OnClicked();
  void ShowNeedCountInfo(bool attach_name, bool show_bag_count);
  void ShowBagHaveCount();
  void ShowSplitCountInfo(int32_t other_count);

  Ref<ItemBase> _item;
  int32_t _show_type = 0;
  Handle<ItemIcon> _icon;
  Handle<TextureWidget> _icon_bg;
  Handle<TextureWidget> _icon_top;
  Handle<Label> _name;
  bool _show_short_name = false;
  Handle<TextureWidget> _frame;
  Handle<Label> _quality_lb;
  Handle<Label> _count_lb;
  Handle<Label> _lb_type;
  OnChoosed _on_choosed;
  Handle<GameObject> _sold_out_sign;
  Handle<GameObject> _selected_sign;
  Handle<GameObject> _checked_sign;
  Handle<GameObject> _lock_sign;
  Handle<Transform> _equip_unit_p;
  Handle<GameObject> _equiped_unit_obj;
  Handle<TextureWidget> _equiped_unit;  // the wearer's head, made from _equiped_unit_obj
  Handle<GameObject> _new_sign;
  bool _checked = false;
  int32_t _sell_count = 0;
  Handle<GameObject> _book_name_obj;
  Handle<GameObject> _book_name;
  Handle<Label> _bag_have_count;
  Handle<TextureWidget> _equip_type_icon;
  Handle<GameObject> _qiwen_mask;

 private:
  void ShowWearer();
  /// The count as a material shows it: nothing below 2.
  void ShowMaterialCount();
};

/// Shows or hides the object above a widget (labels and marks whose frame comes and goes with them).
void SetParentActive(const Component& widget, bool active);

}  // namespace brevink
