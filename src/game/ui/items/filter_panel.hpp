// What a bag's filter panel is made of: the editor-filled values that each of its check boxes stands
// for, and the panel's widget reference. Turning checked boxes into filter options, and saving the
// choice, is done by the hot-update module that owns the panel.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/hotfix/asset_reference.hpp"
#include "game/items/faqi_types.hpp"
#include "game/items/item_types.hpp"
#include "game/ui/widget_types.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class CheckBox;
class ItemContainerShow;
class Label;

/// The item kinds that one check box of a batch-sell or filter panel stands for.
struct BatchSellTypeCollection {
  static void Describe(Type<BatchSellTypeCollection>& type);
  std::vector<eItemType> _types;
};

/// The levels that one check box stands for.
struct JieCollection {
  static void Describe(Type<JieCollection>& type);
  std::vector<int32_t> _jies;
};

/// The property kinds that one check box stands for.
struct FilterByFaQiPropertyCollection {
  static void Describe(Type<FilterByFaQiPropertyCollection>& type);

  /// Builds the set from the list when it is missing or empty.
  bool Contains(eFaQiPropertyType type);
  /// Appends the kinds (none appends nothing) and drops the set.
  void Add(const std::vector<eFaQiPropertyType>* types);
  /// Appends every kind from `begin` to `end` inclusive, ascending, and drops the set.
  void AddRange(eFaQiPropertyType begin, eFaQiPropertyType end);

  std::vector<eFaQiPropertyType> _types;
  std::set<eFaQiPropertyType> _type_set;
};

class EquipFilterDetail : public AssetReference {
 public:
  static void Describe(Type<EquipFilterDetail>& type);

  bool _disable_save_to_player_prefs = false;
  std::string _player_prefs_prefix;
  std::vector<Handle<ItemContainerShow>> _equip_containers;
  Handle<GameObject> _filter_panel;
  std::vector<Handle<GameObject>> _filter_mode_bgs;
  Handle<Label> _filter_count_lb;
  std::vector<Handle<CheckBox>> _filter_types;
  std::vector<BatchSellTypeCollection> _filter_type_values;
  std::vector<Handle<CheckBox>> _filter_qualities;
  std::vector<eItemQuality> _filter_quality_values;
  std::vector<Handle<CheckBox>> _filter_jies;
  std::vector<JieCollection> _filter_jie_values;
  std::vector<Handle<CheckBox>> _filter_attrs;
  std::vector<FilterByFaQiPropertyCollection> _filter_attr_values;
  std::vector<Handle<CheckBox>> _filter_other;
  std::vector<eEquipFilterOther> _filter_other_values;
};

}  // namespace brevink
