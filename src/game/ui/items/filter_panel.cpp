/*
 * Exposes the filter panel's data to the type system under the field names listed here, and
 * answers whether a property kind belongs to a check box's group. The group is an editable list
 * with a lookup set derived from it on demand; the appending methods drop the set so that the next
 * lookup rebuilds it.
 */
#include "game/ui/items/filter_panel.hpp"

#include "game/ui/input_widgets.hpp"
#include "game/ui/items/item_container_show.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

void BatchSellTypeCollection::Describe(Type<BatchSellTypeCollection>& type) {
  type.Field("_types", &BatchSellTypeCollection::_types);
}

void JieCollection::Describe(Type<JieCollection>& type) { type.Field("_jies", &JieCollection::_jies); }

void FilterByFaQiPropertyCollection::Describe(Type<FilterByFaQiPropertyCollection>& type) {
  type.Field("_types", &FilterByFaQiPropertyCollection::_types)
      .Method("Contains", &FilterByFaQiPropertyCollection::Contains)
      .Method("AddRange", &FilterByFaQiPropertyCollection::AddRange);
}

bool FilterByFaQiPropertyCollection::Contains(eFaQiPropertyType type) {
  // The set is a cache of _types. Code that changes _types directly after a lookup must also clear
  // the set, or lookups keep answering from the earlier list. An empty list leaves the set empty,
  // and the answer is false.
  if (_type_set.empty()) _type_set.insert(_types.begin(), _types.end());
  return _type_set.contains(type);
}

void FilterByFaQiPropertyCollection::Add(const std::vector<eFaQiPropertyType>* types) {
  if (!types) return;
  // The argument must not be this object's own _types, since the insertion may reallocate the
  // range being read. Duplicates stay in the list but collapse in the set.
  _types.insert(_types.end(), types->begin(), types->end());
  _type_set.clear();
}

void FilterByFaQiPropertyCollection::AddRange(eFaQiPropertyType begin, eFaQiPropertyType end) {
  // Counts in integers because a scoped enum has no increment. Bounds 3 and 5 append 3, 4 and 5; a
  // begin above the end appends nothing.
  for (auto kind = static_cast<int32_t>(begin); kind <= static_cast<int32_t>(end); ++kind) {
    _types.push_back(static_cast<eFaQiPropertyType>(kind));
  }
  _type_set.clear();
}

void EquipFilterDetail::Describe(Type<EquipFilterDetail>& type) {
  type.Base<AssetReference>()
      .Field("_disable_save_to_player_prefs", &EquipFilterDetail::_disable_save_to_player_prefs)
      .Field("_player_prefs_prefix", &EquipFilterDetail::_player_prefs_prefix)
      .Field("_equip_containers", &EquipFilterDetail::_equip_containers)
      .Field("_filter_panel", &EquipFilterDetail::_filter_panel)
      .Field("_filter_mode_bgs", &EquipFilterDetail::_filter_mode_bgs)
      .Field("_filter_count_lb", &EquipFilterDetail::_filter_count_lb)
      .Field("_filter_types", &EquipFilterDetail::_filter_types)
      .Field("_filter_type_values", &EquipFilterDetail::_filter_type_values)
      .Field("_filter_qualities", &EquipFilterDetail::_filter_qualities)
      .Field("_filter_quality_values", &EquipFilterDetail::_filter_quality_values)
      .Field("_filter_jies", &EquipFilterDetail::_filter_jies)
      .Field("_filter_jie_values", &EquipFilterDetail::_filter_jie_values)
      .Field("_filter_attrs", &EquipFilterDetail::_filter_attrs)
      .Field("_filter_attr_values", &EquipFilterDetail::_filter_attr_values)
      .Field("_filter_other", &EquipFilterDetail::_filter_other)
      .Field("_filter_other_values", &EquipFilterDetail::_filter_other_values);
}
BREVINK_TYPE(EquipFilterDetail)

}  // namespace brevink
