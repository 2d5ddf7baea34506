/*
 * Reads a unit's technique from its text and derives its divine-sense cost and effectiveness. The
 * technique's row is found by _main_type and _type together. Costs are worked out in two steps
 * that share _shenshi_cost_raw, so the raw cost must be calculated before the actual one.
 */
#include "game/units/gongfa_data.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "game/tables/units/cell_text.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "platform/base/enum.hpp"
#include "platform/base/log.hpp"
#include "platform/base/text.hpp"

namespace brevink {

Ref<GongFaData> GongFaData::Load(std::string_view text) {
  if (text.empty()) return {};
  std::vector<std::string> parts = Split(text, '#');
  if (parts.size() != 2 && parts.size() != 3) return {};
  std::vector<std::string> fields = Split(parts[1], '^');
  if (fields.size() != 3) return {};
  auto data = MakeRef<GongFaData>();
  // The level stands between the two ids: "x#4^12^305" gives main type 4, level 12 and technique
  // 305. The part before the first '#' is not read.
  data->_main_type = static_cast<eItemType>(TolerantInt(fields[0]));
  data->_lv = TolerantInt(fields[1]);
  data->_type = TolerantInt(fields[2]);
  data->_lv_lingli = data->_lv;  // the spirit-power level follows the level, whatever a third part says
  return data;
}

void GongFaData::ClampLingLiLevel() {
  if (_lv_lingli <= 0) {
    _lv_lingli = MinLingLiLevel;
  } else {
    // The spirit-power level may lead the technique level by one at most and never passes 10: at
    // level 3 a 9 becomes 4, at level 20 a 15 becomes 10.
    _lv_lingli = std::min(_lv_lingli, std::min(_lv + 1, MaxLingLiLevel));
  }
}

Ref<ICommonGongFaDataStatic> GongFaData::CalculateShenShiCostRaw() {
  Ref<ICommonGongFaDataStatic> row = GlobalGongFaTable::SeekCommonData(_main_type, _type);
  // With base 20, step 3 and level 5 the raw cost is 35. A missing row gives 0.
  _shenshi_cost_raw = row ? std::max(0, row->GetShenShiCostBase() + _lv * row->GetShenShiCostAdd()) : 0;
  return row;
}

void GongFaData::CalculateShenShiCostActual(int32_t reduce) {
  // A reduction never makes a technique free: raw 35 less 40 gives 1, and so does a raw cost of 0.
  _shenshi_cost_actual = std::max(1, _shenshi_cost_raw - reduce);
}

void GongFaData::RefreshFaHuiDu(Ref<LingGenList> cur_linggens) {
  _unit_linggens = std::move(cur_linggens);
  if (GlobalGongFaTable::SeekCommonData(_main_type, _type)) {
    _fahuidu = OneHundredPercentFaHuiDu;
  } else {
    // The roots have been replaced by now, but _fahuidu keeps its earlier value.
    LogError("gongfa not found:" + EnumName(_main_type) + "-" + std::to_string(_type));
  }
}

float GongFaData::FaHuiDuToFinalScale(int32_t) { return 1.0f; }

float GongFaData::LingLiLevelToFinalRate(int32_t) { return 1.0f; }

void GongFaData::Describe(Type<GongFaData>& type) {
  type.Field("_main_type", &GongFaData::_main_type)
      .Field("_type", &GongFaData::_type)
      .Field("_lv", &GongFaData::_lv)
      .Field("_lv_lingli", &GongFaData::_lv_lingli)
      .Field("_validity", &GongFaData::_validity);
}

Ref<GongFaData> GongFaData::Clone() const { return MakeRef<GongFaData>(*this); }

}  // namespace brevink
