/*
 * Computes weapon mastery for a unit level from the stored growth terms.
 */
#include "game/units/gongfa_jingtong.hpp"

#include "game/core/utils.hpp"

namespace brevink {

namespace {

constexpr int32_t kLevelsPerRealm = 10;

}  // namespace

int32_t GongFaJingTong::GetLvValue(int32_t lv) const {
  // Integer division counts completed realms: levels 1 to 10 add no _tupo_add, level 11 adds one
  // and level 25 adds two.
  return _base_value + ((lv - 1) / kLevelsPerRealm) * _tupo_add + Utils::CalculateUnitLvScore(lv, 1) * _lvup_add;
}

void GongFaJingTong::Describe(Type<GongFaJingTong>& type) { type.Field("_type", &GongFaJingTong::_type); }

Ref<GongFaJingTong> GongFaJingTong::Clone() const { return MakeRef<GongFaJingTong>(*this); }

}  // namespace brevink
