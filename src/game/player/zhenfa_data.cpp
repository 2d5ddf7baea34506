/*
 * Reads a formation from "id^lv^unit|unit|..." and answers which unit stands in which slot. A slot
 * is simply an index into _units, so the order of the list carries meaning for the look-ups and
 * for comparison.
 */
#include "game/player/zhenfa_data.hpp"

#include <algorithm>

#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

Ref<ZhenFaData> ZhenFaData::Load(std::string_view zhenfa_str) {
  if (zhenfa_str.empty()) return {};
  std::vector<std::string> fields = Split(zhenfa_str, '^');
  if (fields.size() != 3) return {};
  auto zhenfa = MakeRef<ZhenFaData>();
  zhenfa->_id = TolerantInt(fields[0]);
  zhenfa->_lv = TolerantInt(fields[1]);
  // Every piece is pushed, which keeps the slot numbers: "12|0|7" puts unit 7 in slot 2.
  for (const std::string& unit : Split(fields[2], '|')) zhenfa->_units.push_back(TolerantInt(unit));
  return zhenfa;
}

bool ZhenFaData::IsSame(const Ref<ZhenFaData>& a, const Ref<ZhenFaData>& b) {
  // Covers two nulls as well as the same object; after it, a single null means different.
  if (a.Get() == b.Get()) return true;
  if (!a || !b) return false;
  // Vectors compare in order, so the same units in other slots make another formation.
  return a->_id == b->_id && a->_lv == b->_lv && a->_units == b->_units;
}

bool ZhenFaData::ContainsUnit(int32_t unit_id) const { return GetSlotIndex(unit_id) >= 0; }

int32_t ZhenFaData::GetSlotIndex(int32_t unit_id) const {
  auto found = std::find(_units.begin(), _units.end(), unit_id);
  return found == _units.end() ? -1 : static_cast<int32_t>(found - _units.begin());
}

int32_t ZhenFaData::GetActiveUnitCount() const {
  // Ids of zero or below hold a slot without counting: 12, 0 and 7 give 2.
  return static_cast<int32_t>(std::count_if(_units.begin(), _units.end(), [](int32_t id) { return id > 0; }));
}

// The copy has its own unit list, so changing it leaves this formation as it was.
Ref<ZhenFaData> ZhenFaData::Clone() const { return MakeRef<ZhenFaData>(*this); }

void ZhenFaData::Describe(Type<ZhenFaData>& type) {
  type.Field("_id", &ZhenFaData::_id)
      .Field("_lv", &ZhenFaData::_lv)
      .Field("_units", &ZhenFaData::_units)
      .Method("ContainsUnit", &ZhenFaData::ContainsUnit)
      .Method("GetSlotIndex", &ZhenFaData::GetSlotIndex)
      .Method("GetActiveUnitCount", &ZhenFaData::GetActiveUnitCount)
      .Method("Clone", &ZhenFaData::Clone);
}
BREVINK_TYPE(ZhenFaData)

}  // namespace brevink
