// The natal-treasure (BenMing) panel: a unit's natal treasure with one entry per level, each coloured
// by its state, a detail pop-up per entry and the upgrade request. A shop's unit offer is previewed
// through a plain data source, every level shown as not reachable.
#pragma once

#include <cstdint>
#include <vector>

#include "game/ui/widget_types.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class GameObject;
class Label;
class Texture;
class TextureWidget;
class UnitInfoBenMingItem;
struct BenMingAttrGroup;
struct BenMingDataStatic;

/// A unit id and natal-treasure level without a unit, for previews.
class UnitBenMingDataSource : public IUnitBenMingDataSource {
 public:
  static void Describe(Type<UnitBenMingDataSource>& type);

  int32_t GetUnitId() const override { return _unit_id; }
  int32_t GetBenMingLevel() const override { return _benming_level; }

  int32_t _unit_id = 0;
  int32_t _benming_level = 0;
};

using OnBenMingItemClicked = Delegate<void(int32_t lv, eBenMingItemState state)>;

class UnitInfoBenMingPanel : public Component {
 public:
  static void Describe(Type<UnitInfoBenMingPanel>& type);

  /// A live unit as the source.
  void Setup(Handle<UnitControl> unit, bool is_shop_unit);
  /// A plain source, for previews.
  void Setup(Ref<UnitBenMingDataSource> unit_data, bool is_shop_unit);
  void RefreshBenMingItem();
  int32_t GetUnitId() const;
  int32_t GetUnitBenMingLevel() const;
  void OnClickShowDetail();
  void OnClickCloseDetail();
  void OnClickUpgradeBenMing();
  void OnClickBenMingItem(int32_t lv, eBenMingItemState state);
  void ShowBenMingItem(int32_t lv, eBenMingItemState state);
  void OnUpgradeBenMingOver(int32_t error_code);
  static void SetGameObjectActive(const Handle<GameObject>& obj, bool active);

  // The data source is either a unit or a plain record; one of the two is set.
  Handle<UnitControl> _unit_data;
  Ref<UnitBenMingDataSource> _unit_data_source;
  bool _is_shop_unit = false;
  Handle<TextureWidget> _benming_icon;
  Handle<Label> _benming_name;
  Handle<Label> _benming_lv;
  Handle<Label> _benming_detail_title;
  Handle<Label> _benming_detail_desc;
  Handle<TextureWidget> _benming_detail_icon;
  Handle<GameObject> _attr_p;
  Handle<GameObject> _attr_obj;
  Handle<GameObject> _detail_panel;
  Handle<GameObject> _detail_already_actived;              // optional
  Handle<GameObject> _detail_active_button;                // optional
  Handle<GameObject> _detail_cannot_active;                // optional
  Handle<Label> _detail_need_mat_count;                    // optional
  std::vector<Handle<UnitInfoBenMingItem>> _benming_list;  // entry i is level i + 1

 private:
  void SetupCommon(bool is_shop_unit);
  /// The group of a level; null (logged) when the natal treasure has none for it.
  Ref<BenMingAttrGroup> GroupOfLevel(int32_t lv) const;
  int32_t OwnedUpgradeMat() const;

  Ref<BenMingDataStatic> _benming;
};

class UnitInfoBenMingItem : public Component {
 public:
  using eBenMingItemState = brevink::eBenMingItemState;

  static void Describe(Type<UnitInfoBenMingItem>& type);

  void Setup(Ref<BenMingAttrGroup> benming_attr_group, int32_t lv, eBenMingItemState cur_state, bool is_detail,
             OnBenMingItemClicked callback);
  void OnClicked();

  int32_t _unlock_lv = 1;
  eBenMingItemState _cur_state = eBenMingItemState::Unlocked;
  Handle<Label> _name;
  Handle<TextureWidget> _line;
  std::vector<Ref<Texture>> _line_texes;    // two
  std::vector<Handle<GameObject>> _states;  // one per state
  OnBenMingItemClicked _clicked_callback;
};

}  // namespace brevink
