/*
 * Compiles the spirit-root upgrade and spirit-beast tables and works out the numbers that their
 * rows stand for. The main path rates how well a beast suits its owner: the root requirement in an
 * attribute row is lowered by the beast's talents, the owner's root value is divided by what
 * remains, and that rate is sorted into a grade. Growth attributes take a separate path, where a
 * talent scales the value gained per beast level. Both paths read talent strengths from the talent
 * table, so it must be loaded before them. Beast fields are reached through table_links, and
 * nothing is cached, so each call sees the beast's current talents and level.
 */
#include "game/tables/units/lingshou_table.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/scaled_integer.hpp"
#include "game/tables/table_row_scripts.hpp"
#include "game/tables/units/cell_text.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/table_links.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<LingGenLvUpDataStatic> =
    std::tuple(Column("lg_type", &LingGenLvUpDataStatic::lg_type), Column("lv_gap", &LingGenLvUpDataStatic::lv_gap),
               Column("use_mat", &LingGenLvUpDataStatic::use_mat));
template <>
constexpr auto kColumnsOf<LingShouDataStatic> =
    std::tuple(Column("id", &LingShouDataStatic::id), Column("name", &LingShouDataStatic::name),
               Column("wuxing_type", &LingShouDataStatic::wuxing_type));
template <>
constexpr auto kColumnsOf<LingShouAttrDataStatic> = std::tuple(
    Column("id", &LingShouAttrDataStatic::id), Column("base_value", &LingShouAttrDataStatic::base_value),
    Column("is_fixed", &LingShouAttrDataStatic::is_fixed), Column("desc", &LingShouAttrDataStatic::desc),
    Column("desc_key", &LingShouAttrDataStatic::desc_key), Column("is_percent", &LingShouAttrDataStatic::is_percent),
    Column("lg_require", &LingShouAttrDataStatic::lg_require));
template <>
constexpr auto kColumnsOf<LingShouTianFuDataStatic> =
    std::tuple(Column("id", &LingShouTianFuDataStatic::id), Column("base_value", &LingShouTianFuDataStatic::base_value),
               Column("name", &LingShouTianFuDataStatic::name), Column("desc", &LingShouTianFuDataStatic::desc),
               Column("is_percent", &LingShouTianFuDataStatic::is_percent));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(LingGenLvUpDataStatic);
BREVINK_TABLE_ROW_COMPILED(LingShouDataStatic);
BREVINK_TABLE_ROW_COMPILED(LingShouAttrDataStatic);
BREVINK_TABLE_ROW_COMPILED(LingShouTianFuDataStatic);
BREVINK_TABLE_COMPILED(GlobalLingGenLvUpTable);
BREVINK_TABLE_COMPILED(GlobalLingShouTable);
BREVINK_TABLE_COMPILED(GlobalLingShouAttrTable);
BREVINK_TABLE_COMPILED(GlobalLingShouTianFuTable);

namespace {

/// The talent that strengthens a growth attribute; none for the other kinds.
std::optional<eLingShouTianFu> GrowthTalent(eLingShouAttr kind) {
  const auto number = static_cast<int32_t>(kind);
  if (kind == eLingShouAttr::QiXue) return eLingShouTianFu::JianZhuang;
  if (kind == eLingShouAttr::LingLi) return eLingShouTianFu::LingTi;
  // The two range tests compare enum numbers, so every kind numbered between the two ends shares
  // the talent. A new attribute inserted inside a range would get that talent too, and reordering
  // the enum changes the result.
  if (number >= static_cast<int32_t>(eLingShouAttr::JinDamage) &&
      number <= static_cast<int32_t>(eLingShouAttr::TuDamage)) {
    return eLingShouTianFu::ShenWei;
  }
  if (number >= static_cast<int32_t>(eLingShouAttr::JianDamage) &&
      number <= static_cast<int32_t>(eLingShouAttr::QiDamage)) {
    return eLingShouTianFu::ShenBing;
  }
  return std::nullopt;
}

// Gives 0 both when the beast lacks the talent and when the talent has no row, so callers can add
// the results without checking.
int32_t TalentBase(const LingShouData& beast, eLingShouTianFu tianfu) {
  return table_links::BeastHasTianFu(beast, tianfu) ? GlobalLingShouTianFuTable::Instance().GetBaseValue(tianfu) : 0;
}

}  // namespace

std::string LingGenLvUpDataStatic::GetLingGenLvUpMat(int32_t lv) const {
  std::vector<std::string> stages = Split(use_mat, '|');
  // With a gap of 5 and three stages, lv 0 to 4 picks stage 0, 5 to 9 stage 1 and 10 to 14 stage
  // 2; lv 30 gives 6, which the clamp brings back to 2. A gap of 0 would divide by zero, so it
  // always means the first stage.
  int32_t index = lv_gap == 0 ? 0 : lv / lv_gap;
  index = std::clamp(index, 0, static_cast<int32_t>(stages.size()) - 1);
  return stages[index];
}

int32_t GlobalLingShouTianFuTable::GetBaseValue(eLingShouTianFu tianfu) const {
  Ref<LingShouTianFuDataStatic> row = SeekData(tianfu);
  return row ? row->base_value : 0;
}

std::string LingShouAttrDataStatic::GetValueStr(int32_t value) const {
  return is_percent ? cell_text::PercentText(value) + "%" : std::to_string(value);
}

// Talent strengths are summed first and applied once, as a share of the base requirement. With a
// requirement of 80 and talents of 2000 and 3000, the factor is 5000, half of 80 is taken off, and
// 40 remains. A missing beast gives 0, the same result as a trait without a requirement.
int32_t LingShouAttrDataStatic::CalculateRequireValue(const Ref<LingShouData>& beast) const {
  if (!beast) return 0;
  std::vector<Ref<WuXingRequire>> requirements = GlobalGongFaTable::GetWuXingRequire(lg_require);
  if (requirements.empty()) return 0;  // a trait that asks nothing
  const WuXingRequire& require = *requirements.front();
  int32_t factor = TalentBase(*beast.Get(), eLingShouTianFu::WuXingQinHe);
  if (require.IsSingleLingGen()) {
    // The cast needs each single-root requirement type to have the same number as its matching
    // talent; renumbering either enum would pick the wrong talent.
    factor += TalentBase(*beast.Get(), static_cast<eLingShouTianFu>(static_cast<int32_t>(require.wuxing_type)));
  }
  int32_t value = require.require_value;
  if (factor > 0) {
    value -= FloatToInt(static_cast<float>(factor) / 10000.0f * static_cast<float>(require.require_value));
  }
  // Talents that add up to more than 10000 would push the requirement below zero; it stops at 0,
  // which CalculateQiHeRate takes as fully met.
  return std::max(0, value);
}

// Owner's value over requirement: 60 against 40 gives 1.5, which falls in Grade150. A missing
// beast or unit gives 0 and so the lowest grade.
float LingShouAttrDataStatic::CalculateQiHeRate(const Handle<UnitControl>& unit, const Ref<LingShouData>& beast) const {
  if (!beast || !unit) return 0.0f;
  std::vector<Ref<WuXingRequire>> requirements = GlobalGongFaTable::GetWuXingRequire(lg_require);
  const eWuXingRequireType type = requirements.empty() ? eWuXingRequireType{} : requirements.front()->wuxing_type;
  const int32_t have = WuXingRequire::GetValueFromUnit(unit, type);
  const int32_t need = CalculateRequireValue(beast);
  // Nothing left to ask counts as the top rate, which also keeps the division below away from
  // zero. A trait without requirements ends here too, whatever value was read for its default
  // type.
  if (need <= 0) return 2.0f;
  return static_cast<float>(have) / static_cast<float>(need);
}

eLingShouAttrQiHeGrade LingShouAttrDataStatic::CalculateQiHeGrade(const Handle<UnitControl>& unit,
                                                                  const Ref<LingShouData>& beast) const {
  return GetQiHeGradeFromRate(CalculateQiHeRate(unit, beast));
}

// Each bound belongs to the higher grade: exactly 1.0 is Grade100, and everything from 2.0 up is
// Grade200.
eLingShouAttrQiHeGrade LingShouAttrDataStatic::GetQiHeGradeFromRate(float rate) {
  if (rate < 0.5f) return eLingShouAttrQiHeGrade::Grade0;
  if (rate < 1.0f) return eLingShouAttrQiHeGrade::Grade50;
  if (rate < 1.5f) return eLingShouAttrQiHeGrade::Grade100;
  if (rate < 2.0f) return eLingShouAttrQiHeGrade::Grade150;
  return eLingShouAttrQiHeGrade::Grade200;
}

float LingShouAttrDataStatic::GetQiHeRateFromGrade(eLingShouAttrQiHeGrade grade) {
  // Each step in the enum's number is worth one half, so number 3 gives 1.5.
  return static_cast<float>(static_cast<int32_t>(grade) * 50) / 100.0f;
}

void LingShouAttrDataStatic::CalculateGrowAttrValue(const LingShouAttrData& attr, const Ref<LingShouData>& beast,
                                                    int32_t& per_level, int32_t& final_value) const {
  std::optional<eLingShouTianFu> talent = GrowthTalent(id);
  const int32_t factor = talent && beast ? TalentBase(*beast.Get(), *talent) : 0;
  const int32_t product = base_value * table_links::BeastAttrValue(attr);
  // The per-level value is made whole before the level multiplies it, so the final value is an
  // exact multiple of the one shown per level: 12 per level at level 5 is 60. Without a beast the
  // talent factor and the final value are 0, but the per-level value is still worked out.
  per_level = FloatToInt(ScaledInteger::GetAdditiveScale(factor) * static_cast<float>(product));
  final_value = per_level * (beast ? table_links::BeastLevel(*beast.Get()) : 0);
}

}  // namespace brevink
