// Bodies that wait for the item detail view's rows.
#include "game/items/item_base.hpp"
#include "game/ui/items/item_detail_show.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/unfinished.hpp"

namespace brevink {

// Only the base type is registered, so the members that ShowItem fills are not exposed by name
// here.
void ItemDetailShow::Describe(Type<ItemDetailShow>& type) { type.Base<Component>(); }
BREVINK_TYPE(ItemDetailShow)

void ItemDetailShow::Start() {}

void ItemDetailShow::ShowItem(Ref<ItemBase> item, Handle<UnitControl> viewer, bool is_force_meet_require) {
  // Moved into members, so the view holds the item and the viewer beyond this call.
  _item = std::move(item);
  _viewer = std::move(viewer);
  _is_force_meet_require = is_force_meet_require;
  Unfinished("ItemDetailShow.ShowItem");
}

}  // namespace brevink
