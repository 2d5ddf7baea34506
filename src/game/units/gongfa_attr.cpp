/*
 * Parses the attribute and tag texts of technique rows and turns them into numbers and display
 * strings. Load fills a GongFaAttr, GetAttrValue grows its base with the level, and the
 * GetAttrValueStr overloads scale that result and format it by the kind's table row. Kinds without
 * a row still work: they give an empty key, count as not percent and print as a bare number.
 * Several checks compare enumerators by number, so they depend on the order of eGongFaAttr and
 * eGongFaTag.
 */
#include "game/units/gongfa_attr.hpp"

#include <string>
#include <vector>

#include "game/core/localization_service.hpp"
#include "game/tables/units/cell_text.hpp"
#include "game/tables/units/gongfa_kind_tables.hpp"
#include "game/units/gongfa_data.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

// Both ends are included. Inserting or moving an enumerator between first and last changes what
// the callers below match.
bool InRange(eGongFaAttr type, eGongFaAttr first, eGongFaAttr last) {
  return static_cast<int32_t>(type) >= static_cast<int32_t>(first) &&
         static_cast<int32_t>(type) <= static_cast<int32_t>(last);
}

}  // namespace

// As an example, "3:10+2" gives kind 3, base 10 and step 2, while "3:10-5" gives kind 3, base 10
// and unlock level 5. Callers must expect null for empty text or a wrong number of ':' parts.
Ref<GongFaAttr> GongFaAttr::Load(std::string_view text, eGongFaUnlockType unlock_type) {
  if (text.empty()) return {};
  std::vector<std::string> parts = Split(text, ':');
  if (parts.size() != 2) return {};
  auto attr = MakeRef<GongFaAttr>();
  attr->_type = static_cast<eGongFaAttr>(TolerantInt(parts[0]));
  const std::string& value = parts[1];
  if (value.find('+') != std::string::npos) {
    std::vector<std::string> pieces = Split(value, '+');
    // With more than one '+' neither number is taken here, and base and step keep their default of
    // 0.
    if (pieces.size() == 2) {
      attr->_base_v = TolerantInt(pieces[0]);
      attr->_add_v = TolerantInt(pieces[1]);
    }
  } else {
    attr->_base_v = TolerantInt(value);
  }
  // A '-' separates the unlock level, so that a leading minus is no sign.
  if (value.find('-') != std::string::npos) {
    std::vector<std::string> pieces = Split(value, '-');
    if (pieces.size() == 2) {
      // Replaces the base read above, where the whole text including the unlock level was passed
      // to TolerantInt.
      attr->_base_v = TolerantInt(pieces[0]);
      attr->_unlock_lv = TolerantInt(pieces[1]);
    }
  }
  attr->_unlock_type = unlock_type;
  return attr;
}

int32_t GongFaAttr::GetAttrValue(eGongFaAttr, int32_t base_v, int32_t add_v, int32_t lv) {
  // Level 1 gives the bare base, as the step counts only from level 2: base 10 and step 2 at level
  // 4 give 10 + 2 × 3 = 16.
  return base_v + add_v * (lv - 1);
}

std::string GongFaAttr::GetAttrKey(eGongFaAttr type) {
  Ref<GongFaAttrStatic> row = GlobalGongFaAttrTable::Instance().SeekData(type);
  return row ? row->key : std::string();
}

bool GongFaAttr::IsPercent(eGongFaAttr type) {
  Ref<GongFaAttrStatic> row = GlobalGongFaAttrTable::Instance().SeekData(type);
  return row && row->is_percent;
}

std::string GongFaAttr::GetAttrValueStr(eGongFaAttr type, int32_t v) {
  Ref<GongFaAttrStatic> row = GlobalGongFaAttrTable::Instance().SeekData(type);
  // A missing row must be handled before the format is chosen, because both remaining branches
  // read the row.
  if (!row) return std::to_string(v);
  if (row->is_percent) return cell_text::PercentText(v) + "%";
  return cell_text::FormatCell(row->value, v);
}

std::string GongFaAttr::GetValueStr(int32_t lv, int32_t fahuidu) const {
  return GetAttrValueStr(_type, _base_v, _add_v, lv, fahuidu);
}

std::string GongFaAttr::GetAttrValueStr(eGongFaAttr type, int32_t base_v, int32_t add_v, int32_t lv, int32_t fahuidu) {
  // The level is applied first and the effectiveness scale second; the product becomes an integer
  // again before formatting. FaHuiDuToFinalScale gives 1 for every input, so fahuidu does not
  // change the text at present.
  const float scaled =
      static_cast<float>(GetAttrValue(type, base_v, add_v, lv)) * GongFaData::FaHuiDuToFinalScale(fahuidu);
  return GetAttrValueStr(type, FloatToInt(scaled));
}

bool GongFaAttr::IsPowerAttr(eGongFaAttr type) {
  // Two single kinds and two runs of neighbouring kinds; a new kind placed inside a run is
  // included without a change here.
  return type == eGongFaAttr::DamagePercent || InRange(type, eGongFaAttr::JinDamageFaHui, eGongFaAttr::QiDamageFaHui) ||
         type == eGongFaAttr::ManaCost ||
         InRange(type, eGongFaAttr::GongFa_JinDamageFaHui, eGongFaAttr::GongFa_AllWuXingFaHui);
}

bool GongFaAttr::IsHideFromGongFaAttrShow(eGongFaAttr type) {
  return InRange(type, eGongFaAttr::DamageRange, eGongFaAttr::DamageType) || type == eGongFaAttr::ActionCd ||
         type == eGongFaAttr::CastCd;
}

Ref<GongFaTag> GongFaTag::Load(std::string_view text) {
  if (text.empty()) return {};
  std::vector<std::string> parts = Split(text, ':');
  if (parts.size() != 2) return {};
  auto tag = MakeRef<GongFaTag>();
  tag->_tag = static_cast<eGongFaTag>(TolerantInt(parts[0]));
  tag->_value = TolerantInt(parts[1]);
  return tag;
}

std::string GongFaTag::GetTagKey(eGongFaTag type) {
  Ref<GongFaTagStatic> row = GlobalGongFaTagTable::Instance().SeekData(type);
  return row ? row->key : std::string();
}

std::string GongFaTag::GetShowName() const {
  std::string name = GetTagKey(_tag);
  const auto number = static_cast<int32_t>(_tag);
  // Only tags numbered from Jin to Qi show a quality. A _value of 3 appends the localised text of
  // "ui_gongfa_tag_quality3" after two spaces.
  if (number >= static_cast<int32_t>(eGongFaTag::Jin) && number <= static_cast<int32_t>(eGongFaTag::Qi)) {
    name += "  " + LocalizationService::Get("ui_gongfa_tag_quality" + std::to_string(_value));
  }
  return name;
}

void GongFaAttr::Describe(Type<GongFaAttr>& type) {
  using A = GongFaAttr;
  type.Field("_type", &A::_type)
      .Field("_base_v", &A::_base_v)
      .Field("_add_v", &A::_add_v)
      .Field("_unlock_type", &A::_unlock_type)
      .Field("_unlock_lv", &A::_unlock_lv)
      .Method("GetValue", &A::GetValue, {"lv"})
      .Method("GetValueStr", &A::GetValueStr, {"lv", "fahuidu"});
}

// The members are plain values, so changing the copy leaves the original untouched.
Ref<GongFaAttr> GongFaAttr::Clone() const { return MakeRef<GongFaAttr>(*this); }

}  // namespace brevink
