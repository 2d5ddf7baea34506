/*
 * Converts spiritual roots between compact text and shared objects. A single root carries its own
 * element number, and a collection is built with elements 1 to 5 in order. Malformed collections
 * are logged, while a malformed single root just gives null.
 */
#include "game/units/linggen_data.hpp"

#include <string>

#include "game/tables/units/cell_text.hpp"
#include "platform/base/log.hpp"
#include "platform/base/text.hpp"

namespace brevink {

namespace {

constexpr int32_t kElementCount = 5;

}  // namespace

Ref<LingGenData> LingGenData::Load(std::string_view text) {
  std::vector<std::string> parts = Split(text, '^');
  if (parts.size() != 2) return {};
  return MakeRef<LingGenData>(TolerantInt(parts[0]), TolerantInt(parts[1]));
}

Ref<LingGenCollect> LingGenCollect::Load(std::string_view text) {
  std::vector<std::string> parts = Split(text, '-');
  if (parts.size() != kElementCount) {
    LogError(std::string("parse LingGenCollect error:").append(text));
    return {};
  }
  auto collect = MakeRef<LingGenCollect>();
  for (int32_t i = 0; i < kElementCount; ++i) {
    int32_t value = 0;
    if (!TryParseInt32(parts[i], value)) {
      LogError(std::string("Load linggen value Error: ").append(text));
      // Skipping a part shortens the list, so an index no longer tells the element; _type still
      // does. In "10-x-30-40-50" the root at index 1 has type 3 and value 30.
      continue;
    }
    collect->_lg.push_back(MakeRef<LingGenData>(i + 1, value));
  }
  return collect;
}

Ref<LingGenCollect> LingGenCollect::Zero() {
  auto collect = MakeRef<LingGenCollect>();
  for (int32_t i = 0; i < kElementCount; ++i) collect->_lg.push_back(MakeRef<LingGenData>(i + 1, 0));
  return collect;
}

Ref<LingGenCollect> LingGenCollect::Clone() const {
  auto copy = MakeRef<LingGenCollect>();
  // Each root is cloned because copying the references alone would let a change in one collection
  // show in the other. Every entry must be non-null, as Load and Zero ensure.
  for (const Ref<LingGenData>& root : _lg) copy->_lg.push_back(root->Clone());
  return copy;
}

void LingGenData::Describe(Type<LingGenData>& type) {
  type.Field("_type", &LingGenData::_type).Field("_value", &LingGenData::_value);
}

Ref<LingGenData> LingGenData::Clone() const { return MakeRef<LingGenData>(_type, _value); }

void LingGenCollect::Describe(Type<LingGenCollect>& type) { type.Field("_lg", &LingGenCollect::_lg); }

}  // namespace brevink
