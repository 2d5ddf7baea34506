/*
 * Works out the grade of a material-like item and, from it, the background colour. GetMatGrade
 * picks a rule by item type: id bands for unit level-up materials, the record's quality for books
 * and fragments, the level for essences, constants for some currencies, and otherwise the material
 * row's v2. GetColor stands apart and works from a level.
 */
#include "game/items/mat.hpp"

#include "game/items/item_links.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void Mat::Describe(Type<Mat>& type) { type.Base<ItemBase>(); }

namespace {

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

/// Grade of a unit level-up material, by id.
int32_t UnitLvUpGrade(int32_t id) {
  // Must come before the open-ended tests below, or these ids would run through to the last line
  // and get 4. Here 102 gives 2, 103 gives 3 and 150 gives 1.
  if (InRange(id, 101, 200)) return id == 102 ? 2 : id == 103 ? 3 : 1;
  if (id < 6) return 5;
  if (id <= 10) return 4;
  if (id <= 15) return 3;
  // Grades do not rise steadily with the id: 12 gives 3, 23 gives 5, 30 gives 4 and 45 gives 5.
  if (id <= 20) return 4;
  if (id <= 25) return 5;
  if (id <= 40) return 4;
  if (id <= 50) return 5;
  if (id == 80) return 2;
  if (InRange(id, 1000, 1100)) return 6;
  return 4;
}

/// The material row's v2 as a grade: 0 when it is no integer, `missing` without a row.
int32_t GradeOfRow(eItemType type, int32_t uni_id, int32_t missing) {
  auto row = item_links::SeekMat(type, uni_id);
  if (!row) return missing;
  int32_t grade = 0;
  TryParseInt32(row->v2, grade);
  return grade;
}

}  // namespace

Color Mat::GetBgColor() const { return GetGradeColor(GetMatGrade(*this)); }

int32_t Mat::GetMatGrade(const Ref<Mat>& mat) { return GetMatGrade(*mat); }

int32_t Mat::GetMatGrade(const Mat& mat) {
  eItemType type = mat._type;
  switch (type) {
    case eItemType::MatUnitLvUp: return UnitLvUpGrade(mat._uni_id);
    case eItemType::LianQiMat:
    case eItemType::ConsumeItem: return GradeOfRow(type, mat._uni_id, 1);
    case eItemType::GongFa:
    case eItemType::JueJi:
    case eItemType::XinFa:
    case eItemType::GongFaCanJuan:
    case eItemType::JueJiCanJuan:
    case eItemType::XinFaCanJuan: {
      // Integer division maps a fragment to its book: 702 / 10 * 10 + 1 is 701, while 711 stays
      // 711.
      auto main_type = static_cast<eItemType>(static_cast<int32_t>(type) / 10 * 10 + 1);
      auto record = item_links::SeekGongFa(main_type, mat._uni_id);
      if (!record) {
        LogError("gongfa not found:" + std::to_string(mat._uni_id));
        return 2;
      }
      return record->quality;
    }
    case eItemType::TianJing:
    case eItemType::XianYuan: return 5;
    case eItemType::ZhenYuan: return mat._level;
    default: break;
  }
  auto t = static_cast<int32_t>(type);
  // Types 2 and 3 have already returned 5 above, so the range starts at 4.
  if (t == 1 || InRange(t, 4, 11)) return 2;
  return GradeOfRow(type, mat._uni_id, 3);
}

Color Mat::GetColor(int32_t level) {
  if (InRange(level, 20, 29)) return Color(0.25f, 0.9f, 0.25f);
  if (InRange(level, 30, 39)) return Color(0.25f, 0.25f, 0.9f);
  return Color(0.5f, 0.5f, 0.5f);
}

}  // namespace brevink
