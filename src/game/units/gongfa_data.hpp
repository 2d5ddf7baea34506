// GongFaData: a technique that a unit owns (basic attack, ultimate, heart method or passive): which
// row, its level, its divine-sense cost and its effectiveness. The server and the character table write
// it as "x#main^lv^type".
#pragma once

#include <cstdint>
#include <string_view>

#include "game/items/item_types.hpp"
#include "game/units/linggen_data.hpp"
#include "game/units/unit_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

class ICommonGongFaDataStatic;

struct GongFaData {
  /// What the hot-update side reads and writes by name.
  static void Describe(Type<GongFaData>& type);

  static constexpr int32_t OneHundredPercentFaHuiDu = 10;
  static constexpr int32_t MaxFaHuiDuByLingGen = 12;
  static constexpr int32_t MinLingLiLevel = 1;
  static constexpr int32_t MaxLingLiLevel = 10;

  /// "x#main^lv^type" with an optional third '#' part that is not read; null for anything else.
  static Ref<GongFaData> Load(std::string_view text);
  /// A member-wise copy; the copy shares the unit's root list.
  Ref<GongFaData> Clone() const;

  void ClampLingLiLevel();
  /// Sets the raw cost from the technique's row and gives the row (null when there is none).
  Ref<ICommonGongFaDataStatic> CalculateShenShiCostRaw();
  void CalculateShenShiCostActual(int32_t reduce);
  /// Keeps the unit's roots; a technique that has a row is always fully effective.
  void RefreshFaHuiDu(Ref<LingGenList> cur_linggens);

  static float FaHuiDuToFinalScale(int32_t fahuidu);
  static float LingLiLevelToFinalRate(int32_t lingli_lv);

  eItemType _main_type{};
  int32_t _type = 0;  // the technique id
  int32_t _lv = 0;
  int32_t _lv_lingli = 0;
  int32_t _shenshi_cost_raw = 0;
  int32_t _shenshi_cost_actual = 0;
  int32_t _fahuidu = 0;
  Ref<LingGenList> _unit_linggens;
  eXinFaValidity _validity = eXinFaValidity::Unknown;
};

}  // namespace brevink
