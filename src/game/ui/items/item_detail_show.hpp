// The item detail view: one item in full (icon, name, grade line, properties or description, wearer)
// with the action buttons that fit its kind. It checks the simple conditions itself (can this be sold,
// moved to a dock) and hands the actions to the bag, enhancement and dock dialogs.
#pragma once

#include <string>
#include <vector>

#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class Button;
class CheckBox;
class EquipProperty;
class ItemBase;
class ItemIcon;
class Label;
class ScrollView;
class TextureWidget;
class UnitControl;

class ItemDetailShow : public Component {
 public:
  static void Describe(Type<ItemDetailShow>& type);
  void Start() override;

  void ShowItem(Ref<ItemBase> item, Handle<UnitControl> viewer, bool is_force_meet_require);
  const Ref<ItemBase>& GetShowingItem() const { return _item; }
  static bool CheckCanSellItem(const Ref<ItemBase>& item);
  static bool CheckCanSellItem(const Ref<ItemBase>& item, std::string& reason);
  static bool CheckCanTransferItem(const Ref<ItemBase>& item);
  static bool CheckCanTransferItem(const Ref<ItemBase>& item, std::string& reason);

  void OnClickQiangHua();
  void OnClickUpgrade() { OnClickQiangHua(); }
  void OnClickPlusEquip();
  void OnClickQiangHuaGeneral();
  void OnClickCombine() {}
  void OnClickUse();
  void OnClickSell();
  void OnClickTransfer();
  void OnClickCangKu();
  void OnClickAutoUseCheckBox();
  void OnClickLockCheckBox();
  void OnChoosedZhenYuan(Ref<ItemBase> essence);
  void OnCombineZhenYuanOver(int32_t error_code);

  Handle<ItemIcon> _detail_icon;
  Handle<TextureWidget> _detail_icon_bg;
  Handle<Label> _detail_name;
  std::vector<Handle<EquipProperty>> _detail_propertys;
  Handle<Label> _detail_pinjie_info;
  Handle<Label> _detail_type_info;
  Handle<Label> _detail_level_info;
  Handle<Label> _detail_forge_lv;
  Handle<Label> _detail_property_add_lb;
  Handle<Label> _detail_desc_lb;
  Handle<GameObject> _qianghua_btn;
  Handle<GameObject> _combine_btn;
  Handle<GameObject> _use_btn;
  Handle<CheckBox> _auto_use_checkbox;
  Handle<CheckBox> _lock_checkbox;
  Handle<GameObject> _sell_btn;
  Handle<GameObject> _fenjie_btn;
  Handle<GameObject> _zhuanhua_btn;
  Handle<GameObject> _niansui_btn;
  Handle<GameObject> _upgrade_btn;
  Handle<Label> _upgrade_valid_count;
  Handle<GameObject> _plus_btn;
  Handle<Label> _plus_valid_count;
  Handle<GameObject> _qiwen_btn;
  Handle<GameObject> _qianghua_general_btn;
  Ref<ItemBase> _item;
  Handle<UnitControl> _viewer;
  bool _is_force_meet_require = false;
  Handle<ScrollView> _property_scroll_view;
  Handle<Label> _equip_by_tip;
  Handle<GameObject> _transfer_btn;
  Handle<GameObject> _goto_dock_btn;

 private:
  /// The hero who wears the item, with the two slots it fills there (-1 when unworn).
  static Handle<UnitControl> Wearer(const Ref<ItemBase>& item, int32_t& slot_0, int32_t& slot_1);
  /// Whether the detail view offers to use the material: a talisman, or a consumable that does something.
  static bool CheckCanUseMaterial(const Ref<ItemBase>& material);
  void ShowSaleGroup();
  void HideActions();
  void ShowNothing();
  void ShowMaterial();
  void ShowMagicTool();
  /// The material's property text, or a readable heart-method book's, in the material colour.
  std::string PropertyText() const;
  std::string MaterialText() const;
  std::string HeartMethodText() const;
};

}  // namespace brevink
