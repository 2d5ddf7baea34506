// The table of formations and the slots of each.
#include <string>
#include <utility>
#include <vector>

#include "game/tables/table_row_scripts.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/table_links.hpp"
#include "platform/base/text.hpp"

namespace brevink {

template <>
constexpr auto kColumnsOf<ZhenFaDataStatic> = std::tuple(
    Column("id", &ZhenFaDataStatic::id), Column("name", &ZhenFaDataStatic::name),
    Column("effect_type", &ZhenFaDataStatic::effect_type), Column("effect_value", &ZhenFaDataStatic::effect_value),
    Column("lv_add_value", &ZhenFaDataStatic::lv_add_value), Column("slot_info", &ZhenFaDataStatic::slot_info),
    Column("effect_show", &ZhenFaDataStatic::effect_show), Column("desc", &ZhenFaDataStatic::desc));

BREVINK_TABLE_ROW_COMPILED(ZhenFaDataStatic);
BREVINK_TABLE_COMPILED(GlobalZhenFa);

// Parses slot_info on the first call and keeps the list in the row, so a later change to slot_info
// has no effect once the cache is filled.
const std::vector<Ref<ZhenFaSlot>>& ZhenFaDataStatic::Slots() {
  if (!_slots_cache) {
    std::vector<Ref<ZhenFaSlot>> slots;
    for (const std::string& piece : Split(slot_info, ',')) {
      // Pieces that load as an empty Ref are dropped and later ones move up: if the second of
      // three is dropped, the third gets index 1.
      if (Ref<ZhenFaSlot> slot = table_links::LoadZhenFaSlot(piece)) slots.push_back(std::move(slot));
    }
    // Stored only after the whole loop, so an exception while loading leaves no half-filled cache.
    _slots_cache = std::move(slots);
  }
  return *_slots_cache;
}

// The argument is looked up as the row's id; an unknown one gives an empty string.
std::string GlobalZhenFa::GetNameByType(int32_t id) const {
  Ref<ZhenFaDataStatic> row = SeekData(id);
  return row ? row->name : std::string();
}

}  // namespace brevink
