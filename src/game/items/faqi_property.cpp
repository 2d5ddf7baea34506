/*
 * Decodes tool properties from four-character codes, computes their values from the property table
 * and renders them as coloured text. Load splits a code into kind, score times and score, and the
 * constructor turns these with the grade into _value. The value is stored, so a change of grade
 * needs a new object, as CreateNextLevel makes. The description methods read the table row again
 * for wording, percent format and range. Most lookups go through SeekRow, which logs a missing row
 * and lets the caller fall back to zero, false or an empty text.
 */
#include "game/items/faqi_property.hpp"

#include <array>
#include <optional>

#include "game/core/any_radix_convert.hpp"
#include "game/core/utils.hpp"
#include "game/items/item_base.hpp"
#include "game/tables/units/cell_text.hpp"
#include "platform/base/error.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"

namespace brevink {

namespace {

constexpr int32_t kBase62 = 62;
constexpr int32_t kCodeLength = 4;
// A code packs two numbers as kind + 400 * (score times - 1).
constexpr int32_t kKindsPerStep = 400;
constexpr int32_t kScorePerStep = 40;
constexpr int32_t kPercent = 100;
constexpr int32_t kZhenYuanIdSpan = 10000;
constexpr int32_t kEpicQuality = 2;
constexpr float kOutOfRangeRatio = 0.6f;
// Indexed by grade - 1, so grades run from 1 to 6.
constexpr std::array<float, 6> kGradeRatios = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f};

constexpr Color Rgb(int red, int green, int blue) {
  return Color(static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f, static_cast<float>(blue) / 255.0f);
}

// Indexed by score times - 1, so it covers 1 to 7.
constexpr std::array<Color, 7> kHeadIconColors = {Rgb(200, 200, 200), Rgb(122, 151, 168), Rgb(120, 190, 220),
                                                  Rgb(180, 120, 220), Rgb(220, 170, 120), Rgb(220, 128, 170),
                                                  Rgb(200, 0, 70)};

/// The kind's row; none, with the error logged, when it is missing.
std::optional<item_links::FaQiPropertyRow> SeekRow(eFaQiPropertyType type) {
  auto row = item_links::SeekFaQiProperty(static_cast<int32_t>(type));
  if (!row) LogError(Format("No FaQiPropertyStatic data for type: {0}", type));
  return row;
}

}  // namespace

// The value is computed from the parameters and not from the members, so it does not depend on the
// order in which members are initialized. An unknown kind gives a property with value 0.
FaQiProperty::FaQiProperty(eFaQiPropertyType type, int32_t score, int32_t grade, int32_t plus, eItemQuality quality,
                           int32_t score_times, bool is_xilian)
    : _id(type),
      _score(score),
      _value(GetRealValue(score, type, grade, plus, quality, score_times)),
      _score_times(score_times),
      _grade(grade),
      _plus(plus),
      _quality(quality),
      _is_xilian(is_xilian) {}

Ref<FaQiProperty> FaQiProperty::Load(const std::string* text, eItemQuality quality, int32_t level, int32_t plus,
                                     bool is_main, bool is_xilian) {
  // Separates a missing text from an empty one before the string is dereferenced; both end as
  // null.
  if (text == nullptr) return nullptr;
  return Load(std::string_view(*text), quality, level, plus, is_main, is_xilian);
}

Ref<FaQiProperty> FaQiProperty::Load(std::string_view text, eItemQuality quality, int32_t level, int32_t plus, bool,
                                     bool is_xilian) {
  std::u16string units = Utf8ToUtf16(text);
  if (units.size() != kCodeLength) return nullptr;
  // Code 805, for example, is kind 805 % 400 = 5 with score times 805 / 400 + 1 = 3. Two base-62
  // digits reach at most 3843, so score times stay between 1 and 10. The level passed in becomes
  // the property's grade.
  auto code = static_cast<int32_t>(AnyRadixConvert::x2h(Utf16ToUtf8(units.substr(0, 2)), kBase62));
  auto score = static_cast<int32_t>(AnyRadixConvert::x2h(Utf16ToUtf8(units.substr(2, 2)), kBase62));
  auto type = static_cast<eFaQiPropertyType>(code % kKindsPerStep);
  return MakeRef<FaQiProperty>(type, score, level, plus, quality, code / kKindsPerStep + 1, is_xilian);
}

int32_t FaQiProperty::GetRealValue(int32_t score, eFaQiPropertyType type, int32_t grade, int32_t plus, eItemQuality,
                                   int32_t score_times) {
  auto row = SeekRow(type);
  if (!row) return 0;
  (void)plus;
  return GetRealValue(*row, score, grade, score_times);
}

int32_t FaQiProperty::GetRealValue(const item_links::FaQiPropertyRow& row, int32_t score, int32_t grade,
                                   int32_t score_times) {
  // A fixed property has the table's value as it stands, whatever its score and grade.
  if (row.is_fixed == 1) return row.base_value;
  float ratio = GetGradePlusScoreRatio(grade, 0);
  // The grade-scaled base is cut to an integer before the score is applied, and the division cuts
  // again, so reordering the steps would change values. With base value 50, grade 2, score 20 and
  // score times 1, the base is 20, the final score 100 and the result 20. With base value 3 at
  // grade 1 the base is already 0, and so is the result for any score.
  int32_t base = FloatToInt(ratio * static_cast<float>(row.base_value));
  return ConvertToFinalScore(score, score_times) * base / kPercent;
}

int32_t FaQiProperty::GetTypeFixedValue(eFaQiPropertyType type, int32_t grade, int32_t plus, eItemQuality, int32_t,
                                        int32_t) {
  auto row = item_links::SeekFaQiProperty(static_cast<int32_t>(type));
  // Unlike GetRealValue, which logs and returns 0, this throws when the row is missing. The result
  // is the base value scaled by grade alone, without a score.
  if (!row) throw NullReferenceError("FaQiPropertyStatic");
  float ratio = GetGradePlusScoreRatio(grade, plus);
  return FloatToInt(ratio * static_cast<float>(row->base_value));
}

float FaQiProperty::GetGradePlusScoreRatio(int32_t grade, int32_t) {
  // A grade outside the table is logged and treated like grade 3, whose ratio is also 0.6.
  if (grade < 1 || grade > static_cast<int32_t>(kGradeRatios.size())) {
    LogError("grade out of range:" + std::to_string(grade));
    return kOutOfRangeRatio;
  }
  return kGradeRatios[static_cast<std::size_t>(grade - 1)];
}

int32_t FaQiProperty::ConvertToFinalScore(int32_t score, int32_t score_times) {
  // The result is a percentage of the grade-scaled base. Score 0 with score times 1 gives 80, and
  // each further time adds 40.
  return score + kScorePerStep * score_times + kScorePerStep;
}

std::string FaQiProperty::FormatValueByTypeValue(const item_links::FaQiPropertyRow& row, eFaQiPropertyType,
                                                 int32_t value, bool value_is_unknown, bool append_percent_sign) {
  // The unknown sign comes first so that it never gets a percent sign.
  if (value_is_unknown) return std::string(UnknownValueSign);
  if (!row.is_percent) return std::to_string(value);
  // Percent values are stored in hundredths: 1250 is shown from 12.5.
  std::string text = Utils::ToString1(static_cast<float>(value) * 0.01f);
  if (append_percent_sign) text += "%";
  return text;
}

std::string FaQiProperty::FormatDescByTypeValue(const item_links::FaQiPropertyRow& row, eFaQiPropertyType type,
                                                int32_t value, bool value_is_unknown) {
  // The description comes from a downloaded table: a malformed one is logged and shown as it stands.
  return cell_text::FormatCell(row.desc, FormatValueByTypeValue(row, type, value, value_is_unknown, false));
}

std::string FaQiProperty::GetDescription(bool value_is_unknown, bool show_property_min_max) const {
  auto row = SeekRow(_id);
  if (!row) return {};
  // For a Slot property the score is not a strength but names the ZhenYuan item in it, by its
  // remainder modulo 10000. Such a slot shows that item's name and skips value and range; a score
  // below 1 falls through to the normal text.
  if (_id == eFaQiPropertyType::Slot && _score >= 1) {
    return "[7A97A8]" + ItemBase::GetName(eItemType::ZhenYuan, 0, _score % kZhenYuanIdSpan, 0, false) + "[-]";
  }
  std::string text = row->quality == kEpicQuality ? "[ff8800]" : "[7A97A8]";
  text += FormatDescByTypeValue(*row, _id, _value, value_is_unknown) + "[-]";
  if (!show_property_min_max) return text;
  std::string range;
  if (row->is_fixed == 1) {
    // The score passed here has no effect, since GetRealValue returns the base value for a fixed
    // row, so the range is a single number.
    range =
        "[" + FormatValueByTypeValue(*row, _id, GetRealValue(*row, MaxScore, _grade, _score_times), false, true) + "]";
  } else {
    // The top score grows by half of MaxScore for each score time after the first, on top of the
    // 40 that ConvertToFinalScore adds. Grade and score times are those of this property, so the
    // range shows what other scores could have given it.
    int32_t top_score = MaxScore + (_score_times - 1) * (MaxScore / 2);
    int32_t min = GetRealValue(*row, MinScore, _grade, _score_times);
    int32_t max = GetRealValue(*row, top_score, _grade, _score_times);
    range = "[" + FormatValueByTypeValue(*row, _id, min, false, true) + " - " +
            FormatValueByTypeValue(*row, _id, max, false, true) + "]";
  }
  return text + " [808080]" + range + "[-]";
}

std::string FaQiProperty::GetDescription(const std::vector<Ref<FaQiProperty>>& list, int32_t begin_from,
                                         bool value_is_unknown, bool show_property_min_max) {
  std::vector<std::string> lines;
  // A negative begin_from starts at the first property, and one past the end gives an empty text.
  for (std::size_t i = static_cast<std::size_t>(std::max(begin_from, 0)); i < list.size(); ++i) {
    const Ref<FaQiProperty>& property = list[i];
    // Zero-value properties are hidden only when values are shown; with unknown values the line
    // stays.
    if (!value_is_unknown && property->IsHide()) continue;
    lines.push_back(property->GetDescription(value_is_unknown, show_property_min_max));
  }
  return Join(lines, "\n");
}

bool FaQiProperty::IsHide() const { return IsHideZeroValueProperty(_id) && _value == 0; }

bool FaQiProperty::IsHideZeroValueProperty(eFaQiPropertyType type) {
  return type == eFaQiPropertyType::AddFeiXingEnergy;
}

bool FaQiProperty::IsPropertyPercent(eFaQiPropertyType type) {
  auto row = SeekRow(type);
  return row && row->is_percent;
}

bool FaQiProperty::IsFixedProperty(eFaQiPropertyType type) {
  auto row = SeekRow(type);
  return row && row->is_fixed != 0;
}

bool FaQiProperty::IsQiWenProperty(eFaQiPropertyType type) {
  auto row = SeekRow(type);
  return row && row->quality == kEpicQuality;
}

std::string FaQiProperty::GetFixedPropertyDesc(eFaQiPropertyType type) {
  auto row = SeekRow(type);
  if (!row) return {};
  if (row->is_fixed != 1) {
    LogError(Format("FaQiPropertyStatic data is not fixed: {0}", type));
    return {};
  }
  // A fixed value depends on neither score nor grade, so the kind alone is enough for the text.
  return FormatDescByTypeValue(*row, type, row->base_value, false);
}

Color FaQiProperty::GetHeadIconColor(eFaQiPropertyType type, int32_t score_times) {
  // Looks the row up directly, so a missing one gives the light grey without a log entry.
  auto row = item_links::SeekFaQiProperty(static_cast<int32_t>(type));
  if (!row) return Rgb(200, 200, 200);
  // Epic quality is tested before score times and wins over them. Its colour is the same as the
  // ff8800 tag in GetDescription.
  if (row->quality == kEpicQuality) return Rgb(255, 136, 0);
  if (score_times < 1 || score_times > static_cast<int32_t>(kHeadIconColors.size())) return Rgb(100, 100, 100);
  return kHeadIconColors[static_cast<std::size_t>(score_times - 1)];
}

// A strict order by kind, as sorting needs: equal kinds compare false both ways.
bool FaQiProperty::Comparison(const Ref<FaQiProperty>& a, const Ref<FaQiProperty>& b) { return a->_id < b->_id; }

Ref<FaQiProperty> FaQiProperty::Clone() const { return MakeRef<FaQiProperty>(*this); }

Ref<FaQiProperty> FaQiProperty::CreateNextLevel(int32_t grade, int32_t plus, eItemQuality quality) const {
  // Going through the constructor recomputes the value: grade 2 to 3 raises the ratio from 0.4 to
  // 0.6. From grade 6 the next grade is outside the ratio table, so callers should check the level
  // limit first.
  return MakeRef<FaQiProperty>(_id, _score, grade + 1, plus, quality, _score_times, _is_xilian);
}

}  // namespace brevink
