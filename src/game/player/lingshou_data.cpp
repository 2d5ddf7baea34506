/*
 * Turns the split text of a spirit beast into a LingShouData and answers simple queries on it.
 * Load reads the plain decimal fields first, then cuts the attribute, trait and talent fields into
 * two-character base-62 codes, and last applies the optional settings. A ParseError on the way
 * discards the whole beast, so callers get either a fully read object or null.
 */
#include "game/player/lingshou_data.hpp"

#include <algorithm>

#include "game/core/any_radix_convert.hpp"
#include "game/items/item_links.hpp"
#include "platform/base/error.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

constexpr int32_t kCodeBase = 62;
constexpr std::size_t kMinFieldCount = 7;  // position-free fields up to the talents
constexpr std::size_t kOptionalField = 7;

int32_t Code(std::string_view text) { return static_cast<int32_t>(AnyRadixConvert::x2h(text, kCodeBase)); }

/// Consecutive groups of two code characters; a last single character is ignored.
template <class E>
std::vector<E> ReadCodes(std::string_view text) {
  std::vector<E> codes;
  // Comparing i + 2 with the size, rather than subtracting from it, keeps the unsigned arithmetic
  // from wrapping on an empty text.
  for (std::size_t i = 0; i + 2 <= text.size(); i += 2) codes.push_back(static_cast<E>(Code(text.substr(i, 2))));
  return codes;
}

// Pieces without a colon, with another key or with a bad number are passed over. With a repeated
// key the last readable one wins: "l:1&l:0" leaves the beast unlocked.
void ReadOptional(LingShouData& beast, std::string_view text) {
  for (const std::string& piece : Split(text, '&')) {
    std::size_t colon = piece.find(':');
    if (colon == std::string::npos) continue;
    int32_t value = 0;
    if (std::string_view(piece).substr(0, colon) == "l" &&
        TryParseInt32(std::string_view(piece).substr(colon + 1), value))
      beast._is_locked = value != 0;
  }
}

}  // namespace

Ref<LingShouData> LingShouData::Load(int32_t pos_index, const std::vector<std::string>& info_strs) {
  if (info_strs.size() < kMinFieldCount) return {};
  try {
    auto beast = MakeRef<LingShouData>();
    beast->_pos = pos_index;
    // Reading starts at index 1; element 0 is not used, and the position comes from pos_index
    // instead.
    beast->_id = ParseInt32(info_strs[1]);
    beast->_lv = ParseInt32(info_strs[2]);
    beast->_grade = ParseInt32(info_strs[3]);
    std::string_view attrs = info_strs[4];
    // Each attribute takes four characters, two for the type and two for the value. Ten characters
    // give two attributes, and the last two are ignored.
    for (std::size_t i = 0; i + 4 <= attrs.size(); i += 4)
      beast->_attrs.push_back({static_cast<eLingShouAttr>(Code(attrs.substr(i, 2))), Code(attrs.substr(i + 2, 2))});
    beast->_tezhis = ReadCodes<eLingShouAttr>(info_strs[5]);
    beast->_tianfus = ReadCodes<eLingShouTianFu>(info_strs[6]);
    if (info_strs.size() > kOptionalField) ReadOptional(*beast, info_strs[kOptionalField]);
    return beast;
  } catch (const ParseError&) {
    return {};
  }
}

Ref<Texture> LingShouData::GetHeadIcon(int32_t id) {
  return item_links::LoadTexture("LingShouHead/" + std::to_string(id));
}

Ref<Texture> LingShouData::GetFullIcon(int32_t id) { return item_links::LoadTexture("LingShou/" + std::to_string(id)); }

bool LingShouData::HaveTianFu(eLingShouTianFu tianfu) const {
  return std::find(_tianfus.begin(), _tianfus.end(), tianfu) != _tianfus.end();
}

void LingShouData::Describe(Type<LingShouData>& type) {
  type.Field("_pos", &LingShouData::_pos)
      .Field("_id", &LingShouData::_id)
      .Field("_lv", &LingShouData::_lv)
      .Field("_grade", &LingShouData::_grade)
      .Field("_is_locked", &LingShouData::_is_locked);
}
BREVINK_TYPE(LingShouData)

}  // namespace brevink
