// Small helpers of the technique views: art picked from the shared arrays by a table or server value,
// which may be out of range, and the icons loaded by path.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/texture.hpp"

namespace brevink {

/// The entry at `index`; null with a logged error when the array has none there.
template <class T>
const T* ArtAt(const std::vector<T>& art, int32_t index, std::string_view what) {
  if (index >= 0 && static_cast<size_t>(index) < art.size()) return &art[static_cast<size_t>(index)];
  LogError(Format("{0}: no entry {1} of {2}", what, index, static_cast<int32_t>(art.size())));
  return nullptr;
}

/// The technique icon under "GongFaIcon/" from the resource folder; null when missing.
Ref<Texture> LoadGongFaIcon(std::string_view name);

constexpr Color Rgb255(int red, int green, int blue) {
  return Color(static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f, static_cast<float>(blue) / 255.0f);
}

}  // namespace brevink
