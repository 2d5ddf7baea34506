#include "game/units/gongfa_jingtong.hpp"

#include <algorithm>

namespace brevink {

namespace {

constexpr int32_t kLevelsPerRealm = 10;

}  // namespace

int32_t UnitLevelScore(int32_t number, int32_t plus_every_10) {
  int32_t score = 0;
  int32_t weight = 1;
  while (number > 0) {
    score += weight * std::min(number, kLevelsPerRealm);
    if (number >= kLevelsPerRealm) weight += plus_every_10;
    number -= kLevelsPerRealm;
  }
  return score;
}

int32_t GongFaJingTong::GetLvValue(int32_t lv) const {
  return _base_value + ((lv - 1) / kLevelsPerRealm) * _tupo_add + UnitLevelScore(lv, 1) * _lvup_add;
}

}  // namespace brevink
