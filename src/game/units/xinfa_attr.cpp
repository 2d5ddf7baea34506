/*
 * Parses one heart-method attribute from its text and works out its amount at a given level. Load
 * fills the object; GetValue and GetValueStr then look the kind up in the global attribute table
 * on each call and scale the row's amount by quality.
 */
#include "game/units/xinfa_attr.hpp"

#include <vector>

#include "game/tables/units/cell_text.hpp"
#include "game/tables/units/xinfa_table.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

/// Qualities up to this one give level-unlocked attributes their plain amount.
constexpr int32_t kPlainLevelQuality = 3;

}  // namespace

Ref<XinFaAttr> XinFaAttr::Load(std::string_view text, eXinFaAttrUnlockType unlock_type, int32_t quality) {
  if (text.empty()) return {};
  std::vector<std::string> parts = Split(text, ':');
  auto attr = MakeRef<XinFaAttr>();
  // The unlock type comes from the caller, not from the number of parts: "10:5" gives unlock level
  // 10 and kind 5, while "5" leaves the level at 0.
  if (parts.size() == 1) {
    attr->_id = static_cast<eXinFaAttr>(ParseInt32(parts[0]));
  } else if (parts.size() == 2) {
    attr->_unlock_level = ParseInt32(parts[0]);
    attr->_id = static_cast<eXinFaAttr>(ParseInt32(parts[1]));
  } else {
    return {};
  }
  attr->_unlock_type = unlock_type;
  attr->_quality = quality;
  return attr;
}

int32_t XinFaAttr::GetValue(int32_t level) const {
  Ref<XinFaAttrStatic> row = GlobalXinFaAttrTable::Instance().SeekData(_id);
  if (!row) return 0;
  const auto quality = static_cast<float>(_quality);
  switch (_unlock_type) {
    case eXinFaAttrUnlockType::Growth: {
      // Each quality step above 1 adds half: quality 3 gives factor 2, so a base value of 10 at
      // level 4 is 80.
      const float factor = (quality - 1.0f) * 0.5f + 1.0f;
      return FloatToInt(factor * static_cast<float>(row->base_value) * static_cast<float>(level));
    }
    case eXinFaAttrUnlockType::Level: {
      // Without the cut-off, quality 1 would get factor 0. Quality 4 gives 1.5, turning a plus
      // value of 20 into 30. The literal 3 must move with kPlainLevelQuality.
      const float factor = _quality <= kPlainLevelQuality ? 1.0f : (quality - 3.0f) * 0.5f + 1.0f;
      return FloatToInt(factor * static_cast<float>(row->plus_value));
    }
    default: return 0;
  }
}

std::string XinFaAttr::GetValueStr(int32_t level) const {
  Ref<XinFaAttrStatic> row = GlobalXinFaAttrTable::Instance().SeekData(_id);
  if (!row) return {};
  if (row->is_percent) return cell_text::PercentText(GetValue(level));
  return std::to_string(GetValue(level));
}

void XinFaAttr::Describe(Type<XinFaAttr>& type) {
  using A = XinFaAttr;
  type.Field("_id", &A::_id)
      .Field("_unlock_type", &A::_unlock_type)
      .Field("_unlock_level", &A::_unlock_level)
      .Field("_quality", &A::_quality)
      .Method("GetValue", &A::GetValue, {"level"})
      .Method("GetValueStr", &A::GetValueStr, {"level"});
}

}  // namespace brevink
