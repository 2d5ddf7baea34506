// ZhenFaData: one of the player's formations: its id, its level and the unit in each slot (0 for an
// empty slot). The hot-update formation dialog keeps the list; the active one is the account's.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/core/wrapper.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class ZhenFaData {
 public:
  static void Describe(Type<ZhenFaData>& type);
  /// "id^lv^unit|unit|..."; null for an empty text or one without exactly three fields.
  static Ref<ZhenFaData> Load(std::string_view zhenfa_str);
  /// The same record, or both present with equal id, level and units in the same order.
  static bool IsSame(const Ref<ZhenFaData>& a, const Ref<ZhenFaData>& b);

  bool ContainsUnit(int32_t unit_id) const;
  /// The first slot holding the unit, -1 when none does.
  int32_t GetSlotIndex(int32_t unit_id) const;
  int32_t GetActiveUnitCount() const;
  Ref<ZhenFaData> Clone() const;

  int32_t _id = 0;
  int32_t _lv = 0;
  std::vector<int32_t> _units;
};

}  // namespace brevink
