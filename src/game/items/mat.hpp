// Mat: the item class of currencies, materials, consumables, pills, books and fragments and
// reputation. It adds no fields; it knows the grade of a material, which gives its background colour.
#pragma once

#include <cstdint>

#include "game/items/item_base.hpp"

namespace brevink {

class Mat : public ItemBase {
 public:
  Mat() = default;
  Mat(eItemType type, int32_t level, int32_t uni_id, int32_t count) : ItemBase(type, level, uni_id, count) {}

  /// Scripts see a material as the item it is.
  static void Describe(Type<Mat>& type);

  Color GetBgColor() const override;

  static int32_t GetMatGrade(const Mat& mat);
  static int32_t GetMatGrade(const Ref<Mat>& mat);
  static Color GetColor(int32_t level);
};

}  // namespace brevink
