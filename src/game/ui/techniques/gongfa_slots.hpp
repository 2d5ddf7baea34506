// Technique and heart-method slots of the hero dialogs and of the heavenly-book (TianShu) catalogue: a
// slot's icon, level and lock state, the slot group with its divine-sense total, and one catalogue
// group of heart methods. The lock fields of a slot are also read by the heart-method validity check.
#pragma once

#include <cstdint>
#include <vector>

#include "game/items/item_types.hpp"
#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class Label;
class TextureWidget;
struct BenMingAttr;
struct GongFaData;

class GongFaItem : public Component {
 public:
  static void Describe(Type<GongFaItem>& type);

  void Setup(Ref<GongFaData> gongfa, int32_t tixi_lv, int32_t jingjie_lv, bool is_equiped,
             std::vector<Ref<BenMingAttr>> benming_attrs);
  void Refresh();
  /// Locked below the slot's unlock level (a heart-method slot never while the test bench unlocks all).
  bool IsLocked(int32_t tixi_lv) const;
  /// The slot's own lock: realm, natal treasure or unlock level.
  bool IsLocked() const;
  Ref<GongFaData> GetGongFaData() const { return _gongfa; }
  void SetSelection(bool) {}
  void OnClicked();
  void SetOnClickHandler(Delegate<void(Handle<GongFaItem>)> handler) { _on_click_handler = std::move(handler); }

  Handle<GameObject> _active_sign;  // optional
  Handle<TextureWidget> _icon;
  Handle<TextureWidget> _icon_bg;
  Handle<Label> _title;
  Handle<Label> _lv;  // optional
  Handle<GameObject> _lv0_show;
  int32_t _unlock_tixi_lv = 0;
  int32_t _main_type = static_cast<int32_t>(eItemType::GongFa);
  int32_t _slot_pos = 0;  // 1-based, set by the group
  int32_t _xinfa_category = 0;
  bool _is_lock_by_jingjie = false;
  bool _is_lock_by_benming = false;
  int32_t _benming_unlock_slot_id = 0;  // 1 or 2

  Ref<GongFaData> _gongfa;  // null for an empty slot
  bool _is_equiped = false;
  int32_t _jingjie_lv = 0;
  std::vector<Ref<BenMingAttr>> _benming_attrs;
  Delegate<void(Handle<GongFaItem>)> _on_click_handler;

 private:
  bool IsXinFaSlot() const;
  void DrawTechnique();
  void DrawEmpty();
};

class GongFaItemGroup : public Component {
 public:
  static void Describe(Type<GongFaItemGroup>& type);

  /// The slots among the children in hierarchy order, numbered from 1.
  void BindItems();
  void RefreshShenShiCost(int32_t cost);

  std::vector<Handle<GongFaItem>> _items;
  Handle<Label> _shenshi_lb;  // optional
};

/// The heart methods of one element and one kind in the catalogue.
class TianShuXinFaGroup : public Component {
 public:
  using OnClick = Delegate<void(Handle<TianShuXinFaGroup>, Handle<GongFaItem>)>;

  static void Describe(Type<TianShuXinFaGroup>& type);

  void Setup(int32_t wuxing_type, int32_t xinfa_type);
  /// Rows of five cells of 240, plus the title band.
  int32_t GetGroupHeight() const;
  void RefreshLv(int32_t id, int32_t lv);
  /// Every slot back to level 0; the count text is left as it was.
  void ClearAll();
  void SetOnClick(OnClick on_click) { _on_click = std::move(on_click); }
  /// Relays a slot's click to the owner; the owning dialog makes it each slot's handler.
  void OnClickGongFaItem(Handle<GongFaItem> sender);

  Handle<Label> _title;
  Handle<Label> _info;
  Handle<TextureWidget> _bg;
  int32_t _wuxing_type = 0;
  int32_t _xinfa_type = 0;
  Handle<Transform> _item_p;
  Handle<GameObject> _item_obj;
  std::vector<Handle<GongFaItem>> _item_list;
  OnClick _on_click;
  int32_t _colume_count = 5;
  int32_t _cell_width = 240;
  int32_t _cell_height = 240;

 private:
  void RefreshCount();
};

}  // namespace brevink
