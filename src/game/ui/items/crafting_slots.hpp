// The small widgets of the alchemy, forging and spirit-stone exchange dialogs: material slots that show
// what a recipe needs against what the bag holds, recipe cells to pick from, the preview of the tool a
// recipe makes, and the exchange row, the only one that sends a request.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/server/replies/reply_callbacks.hpp"
#include "game/ui/dialogs/contract_types.hpp"
#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class EquipItem;
class FaQi;
class ForgeData;
class ItemBase;
class Label;
class Mat;
class PropertyShow;
class Texture;
class TextureWidget;
class Widget;
struct LianDanTargetDataStatic;

// One material of an alchemy recipe. Setup fills it, or hides it when there is no material;
// SetIsEnough then rewrites the name label according to a verdict that the caller has reached, as
// the slot does not look into the bag.
class LianDanMatSlotItem : public Component {
 public:
  static void Describe(Type<LianDanMatSlotItem>& type);

  void Setup(Ref<ItemBase> mat, int32_t danyao_count);
  void SetIsEnough(bool is_enough);
  void SetDanYaoCount(int32_t /*count*/) {}
  void OnClicked();

  Handle<GameObject> _p;
  Handle<Label> _name_lb;
  Handle<TextureWidget> _icon;
  std::vector<Ref<Texture>> _icon_bg_texes;  // low grade, high grade
  Handle<TextureWidget> _icon_bg;
  // Its _count is the amount printed after the name. Null means an empty slot.
  Ref<ItemBase> _mat;
  int32_t _danyao_count = 1;
};

// Declared ahead of the class because the delegate type below names it and the class in turn holds
// such delegates.
class LianDanTargetItem;
using OnLianDanTargetItemClicked = Delegate<void(Handle<LianDanTargetItem>)>;

// A recipe cell with two separate clicks, one for the cell and one for its info button. Both hand
// the cell itself to the callback, which reads the recipe through GetDanFangStatic.
class LianDanTargetItem : public Component {
 public:
  static void Describe(Type<LianDanTargetItem>& type);

  void Setup(Ref<LianDanTargetDataStatic> danfang, OnLianDanTargetItemClicked on_click_callback,
             OnLianDanTargetItemClicked on_click_info_callback);
  // Needs no cell, so other code can build the same label text. A max_count of 0 or less gives the
  // bare name.
  static std::string FormatName(const std::string& name, int32_t max_count);
  void SetMaxCount(int32_t max_count);
  void SetSelected(bool selected);
  void OnClicked();
  void OnClickInfoBtn();
  const Ref<LianDanTargetDataStatic>& GetDanFangStatic() const { return _danfang_static; }

  Handle<Label> _name_lb;
  Handle<TextureWidget> _icon;
  std::vector<Ref<Texture>> _icon_bg_texes;
  Handle<TextureWidget> _icon_bg;
  Handle<GameObject> _selected_sign;
  Handle<GameObject> _unselected_sign;
  OnLianDanTargetItemClicked _on_click_callback;
  OnLianDanTargetItemClicked _on_click_info_callback;
  Ref<LianDanTargetDataStatic> _danfang_static;
  // The name without the count, kept so that SetMaxCount can rebuild the label from it rather than
  // append to the shown text.
  std::string _danyao_name;
  // Survives a new Setup, which prints it with the new name until SetMaxCount replaces it.
  int32_t _max_count = 0;
};

class LianQiFreeMatSlotItem;
using OnLianQiFreeMatSlotClicked = Delegate<void(Handle<LianQiFreeMatSlotItem>)>;

// A slot the player fills freely once it is unlocked. Lock state and item are set independently
// and in either order, and each change redraws the slot.
class LianQiFreeMatSlotItem : public Component {
 public:
  static void Describe(Type<LianQiFreeMatSlotItem>& type);

  void SetLockState(bool is_unlocked, int32_t unlock_lv);
  void Setup(Ref<ItemBase> item);
  void RefreshShow();
  void OnClicked();
  void SetOnClicked(OnLianQiFreeMatSlotClicked on_clicked) { _on_clicked = std::move(on_clicked); }
  const Ref<ItemBase>& GetItem() const { return _item; }
  bool IsUnlocked() const { return _is_unlocked; }

  Handle<TextureWidget> _icon;
  Handle<TextureWidget> _icon_bg;
  Handle<GameObject> _lock_sign;
  Handle<Label> _lock_text;
  // Used only while the slot is locked, for the lock text and the tip.
  int32_t _unlock_lv = 0;
  OnLianQiFreeMatSlotClicked _on_clicked;
  Ref<ItemBase> _item;
  // Starts locked, so a slot stays closed until SetLockState opens it.
  bool _is_unlocked = false;
};

// A fixed material of a forging recipe, shown as holding against need. Use Setup for a new
// material and RefreshCount when only the bag changed.
class LianQiMatSlotItem : public Component {
 public:
  static void Describe(Type<LianQiMatSlotItem>& type);

  void Setup(Ref<ItemBase> mat);
  void Refresh();
  void RefreshCount();
  void OnClicked();
  const Ref<ItemBase>& GetData() const { return _mat; }

  Handle<TextureWidget> _icon;
  Handle<Widget> _icon_bg;
  Handle<Label> _name_lb;
  Handle<Label> _count_lb;
  // Null hides the widget. Otherwise its _count is the need, not the holding.
  Ref<ItemBase> _mat;
};

class LianQiTargetItem;
using OnClickLianQiTargetItem = Delegate<void(Handle<LianQiTargetItem>)>;

// A forging recipe to pick from, with its lock and the number of times it can be forged. Refresh
// rereads the recipe object, so call it after that object changes.
class LianQiTargetItem : public Component {
 public:
  static void Describe(Type<LianQiTargetItem>& type);

  void Setup(Ref<ForgeData> recipe);
  void Refresh();
  void SetSelected(bool selected);
  void SetOnClickCallback(OnClickLianQiTargetItem callback) { _on_click_callback = std::move(callback); }
  void OnClicked();
  const Ref<ForgeData>& GetData() const { return _recipe; }

  Handle<Label> _name_lb;
  Handle<TextureWidget> _icon;
  Handle<Widget> _icon_bg;
  Handle<GameObject> _selected_sign;
  // A Widget and not a GameObject, because it is tinted as well as shown and hidden.
  Handle<Widget> _lock_sign;
  Handle<Label> _count_lb;
  Ref<ForgeData> _recipe;
  OnClickLianQiTargetItem _on_click_callback;
};

// Shows the product of a recipe without keeping it, so a changed product needs another Setup.
class LianQiTargetItemPreview : public Component {
 public:
  static void Describe(Type<LianQiTargetItemPreview>& type);

  void Setup(Ref<FaQi> faqi);
  void ShowEmpty();

  Handle<TextureWidget> _icon;
  Handle<Widget> _icon_bg;
  Handle<Label> _name_lb;
  Handle<Label> _type_lb;
  Handle<Label> _duanzao_lv_lb;
  Handle<Label> _description_lb;
  // The number of entries limits how many properties can be shown. Empty entries are allowed and
  // skipped.
  std::vector<Handle<PropertyShow>> _properties;
};

// One exchange of two materials for a target, with a limited number of uses. Setup must come
// first, as the other methods work with the id, limit and callback it stores.
class LingShiDuiHuanListItem : public Component {
 public:
  static void Describe(Type<LingShiDuiHuanListItem>& type);

  void Setup(Ref<Mat> target_lingshi, OnActionOver callback_combine_over);
  void RefreshCount();
  void OnClickCombine();
  void OnClickCombineInvalid();

  Handle<EquipItem> _target;
  Handle<EquipItem> _mat1;
  Handle<EquipItem> _mat2;
  Handle<Label> _lb_left_time;
  Handle<GameObject> _combine_btn_invalid;
  // Identifies the exchange both in the account's used counts and in the request.
  int32_t _combine_id = 0;
  Ref<Mat> _target_lingshi;
  // The limit itself, not the remainder, which RefreshCount derives anew each time.
  int32_t _total_count = 0;
  OnActionOver _callback_combine_over;
};

}  // namespace brevink
