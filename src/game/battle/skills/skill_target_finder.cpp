#include "game/battle/skills/skill_target_finder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/skills/skill_data.hpp"
#include "game/battle/skills/time_line.hpp"
#include "game/battle/unit/battle_links.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

using Unit = Handle<UnitBattleControl>;

void LogNotImplemented(eSkillTarget target) {
  LogWarning(Format("FindTargets is not implemented for {0}. please check this method.", EnumName(target)));
}

/// Sorts `units` by `key` with `before` as std::sort would sort the handles themselves: the sort's steps
/// depend only on the outcomes of its comparisons, so sorting (key, place) pairs by key alone gives the
/// very same order, ties included, while each key is read once rather than at every comparison.
template <class Key, class Before>
void SortByKey(BattleUnitList& units, Key key, Before before) {
  using Value = decltype(key(units.front()));
  std::vector<std::pair<Value, std::uint32_t>> keyed;
  keyed.reserve(units.size());
  for (std::uint32_t index = 0; index < units.size(); ++index) keyed.emplace_back(key(units[index]), index);
  std::sort(keyed.begin(), keyed.end(), [&before](const auto& a, const auto& b) { return before(a.first, b.first); });
  BattleUnitList sorted;
  sorted.reserve(units.size());
  for (const auto& [value, index] : keyed) sorted.push_back(std::move(units[index]));
  units = std::move(sorted);
}

/// Strictly smaller HP ratio first. The sort is a plain introsort, as the battle has always used: equal
/// ratios come out in no fixed order, but the same lists and seed give the same order.
void SortByHpPercent(BattleUnitList& units) {
  if (units.empty()) return;
  // A unit without maximum HP has no ratio (0 / 0); it sorts as empty so that the order stays strict.
  auto key = [](const Unit& unit) {
    float ratio = unit ? unit->GetHPPercent() : 0.0f;
    return std::isnan(ratio) ? 0.0f : ratio;
  };
  SortByKey(units, key, [](float a, float b) { return a < b; });
}

void SortByHp(BattleUnitList& units, bool ascending) {
  if (units.empty()) return;
  auto key = [](const Unit& unit) -> int64_t { return unit ? unit->State()._hp : 0; };
  SortByKey(units, key, [ascending](int64_t a, int64_t b) { return ascending ? a < b : a > b; });
}

bool Alive(const Unit& unit) { return unit && !unit->IsDead(); }

}  // namespace

BattleUnitList SkillTargetFinder::GetAttackableUnits(const BattleUnitList& enemys) {
  BattleUnitList result;
  for (const auto& unit : enemys) {
    if (!unit) continue;
    auto hud = unit->GetBuffController();
    if (hud && hud->HaveState(eStateType::CanNotBeAttack)) continue;
    result.push_back(unit);
  }
  return result;
}

SkillTargetList SkillTargetFinder::FindTargets(const BattleSides& sides, const Unit& unit, const IMainAction* action,
                                               const SkillData& skill, bool must_within_range) {
  SkillTargetList targets;
  if (action == nullptr || !unit || sides.heroes == nullptr || sides.enemies == nullptr) return targets;
  BattleUnitList& own = unit->IsPlayerSide() ? *sides.heroes : *sides.enemies;
  BattleUnitList foes = GetAttackableUnits(unit->IsPlayerSide() ? *sides.enemies : *sides.heroes);
  auto take = [&](const Unit& target) { targets.push_back(MakeRef<SkillTargetUnit>(target)); };
  auto take_by_distance = [&](bool nearest_first) {
    int32_t n = action->GetTargetCount(skill);
    // Distances with places in `foes` rather than with handles: the sort compares only the distances,
    // so it orders both alike, and small plain pairs move much faster through a crowd of hundreds.
    std::vector<std::pair<float, std::uint32_t>> by_distance;
    by_distance.reserve(foes.size());
    for (std::uint32_t index = 0; index < foes.size(); ++index) {
      by_distance.emplace_back(UnitBattleControl::GetSkillRangeDistance(foes[index], unit), index);
    }
    std::sort(by_distance.begin(), by_distance.end(), [nearest_first](const auto& a, const auto& b) {
      return nearest_first ? a.first < b.first : a.first > b.first;
    });
    int32_t taken = 0;
    for (const auto& [distance, index] : by_distance) {
      if (taken >= n) break;
      const Unit& foe = foes[index];
      if (must_within_range && !unit->WithinRange(skill, foe)) continue;
      take(foe);
      ++taken;
    }
  };
  eSkillTarget rule = action->Target();
  switch (rule) {
    case eSkillTarget::EnemyFront: take_by_distance(true); break;
    case eSkillTarget::EnemyBack: take_by_distance(false); break;
    case eSkillTarget::EnemyRandom: {
      int32_t n = action->GetTargetCount(skill);
      BattleUnitList pool = foes;
      auto& random = unit->GetEngine().Random();
      while (n > 0 && !pool.empty()) {
        auto index = static_cast<size_t>(random.Range(0, static_cast<int32_t>(pool.size())));
        take(pool[index]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        --n;
      }
      break;
    }
    case eSkillTarget::EnemyAll:
      for (const auto& foe : foes) take(foe);
      break;
    case eSkillTarget::EnemyHPLow:
    case eSkillTarget::EnemyHPHigh: {
      SortByHp(foes, rule == eSkillTarget::EnemyHPLow);
      int32_t n = action->GetTargetCount(skill);
      for (int32_t i = 0; i < n && i < static_cast<int32_t>(foes.size()); ++i) take(foes[static_cast<size_t>(i)]);
      break;
    }
    case eSkillTarget::Self: take(unit); break;
    case eSkillTarget::TeammateAll:
      for (const auto& mate : BattleUnitList(own)) {
        if (!must_within_range || (mate && unit->WithinRange(skill, mate))) take(mate);
      }
      break;
    case eSkillTarget::TeammateHPLow: {
      SortByHpPercent(own);  // the new order of the side list lasts
      int32_t n = action->GetTargetCount(skill);
      for (int32_t i = 0; i < n && i < static_cast<int32_t>(own.size()); ++i) take(own[static_cast<size_t>(i)]);
      break;
    }
    case eSkillTarget::TeammateExceptSelf:
      for (const auto& mate : own) {
        if (mate != unit) take(mate);
      }
      break;
    case eSkillTarget::All:
      for (const auto& mate : own) take(mate);
      for (const auto& foe : foes) take(foe);
      break;
    case eSkillTarget::BattleFieldBottomCenter:
    case eSkillTarget::BattleFieldUpCenter: {
      const auto& anchor =
          rule == eSkillTarget::BattleFieldBottomCenter ? sides.anchor_bottom_center : sides.anchor_top_center;
      targets.push_back(MakeRef<SkillTargetPosition>(anchor ? anchor->Position() : Vector3(0.0f)));
      break;
    }
    default: LogNotImplemented(rule); break;
  }
  std::erase_if(targets, [](const Ref<SkillTarget>& target) {
    auto as_unit = target.As<SkillTargetUnit>();
    return as_unit && !Alive(as_unit->_unit);
  });
  return targets;
}

int32_t SkillTargetFinder::CountTargets(const BattleSides& sides, const Unit& unit, const IMainAction* action,
                                        const SkillData& skill) {
  auto counted_in_full = [&] { return static_cast<int32_t>(FindTargets(sides, unit, action, skill, false).size()); };
  if (action == nullptr || !unit || sides.heroes == nullptr || sides.enemies == nullptr) return 0;
  const eSkillTarget rule = action->Target();
  // The nearest or farthest few: which foes come first depends on the order, but not how many there
  // are, as long as every attackable foe is alive. Other rules may draw random numbers or reorder a
  // side list, so they run in full.
  if (rule != eSkillTarget::EnemyFront && rule != eSkillTarget::EnemyBack) return counted_in_full();
  int32_t attackable = 0;
  for (const Unit& foe : unit->IsPlayerSide() ? *sides.enemies : *sides.heroes) {
    if (!foe) continue;
    auto hud = foe->GetBuffController();
    if (hud && hud->HaveState(eStateType::CanNotBeAttack)) continue;
    if (!Alive(foe)) return counted_in_full();
    ++attackable;
  }
  return std::clamp(action->GetTargetCount(skill), 0, attackable);
}

BattleUnitList SkillTargetFinder::FindTargets(const BattleSides& sides, bool finder_is_hero_or_enemy,
                                              eSkillTarget target, int32_t target_count) {
  BattleUnitList result;
  BattleUnitList* own = finder_is_hero_or_enemy ? sides.heroes : sides.enemies;
  if (own == nullptr) return result;
  if (target == eSkillTarget::TeammateAll) {
    result = *own;
  } else if (target == eSkillTarget::TeammateHPLow) {
    SortByHpPercent(*own);
    for (int32_t i = 0; i < target_count && i < static_cast<int32_t>(own->size()); ++i) {
      result.push_back((*own)[static_cast<size_t>(i)]);
    }
  } else {
    LogNotImplemented(target);
  }
  std::erase_if(result, [](const Unit& unit) { return !Alive(unit); });
  return result;
}

SkillTargetList FindBattleTargets(const Handle<UnitBattleControl>& unit, const IMainAction* action,
                                  const SkillData& skill, bool must_within_range) {
  return SkillTargetFinder::FindTargets(BattleLinks::Sides(), unit, action, skill, must_within_range);
}

BattleUnitList FindBattleTargets(bool finder_is_hero_or_enemy, eSkillTarget target, int32_t target_count) {
  return SkillTargetFinder::FindTargets(BattleLinks::Sides(), finder_is_hero_or_enemy, target, target_count);
}

int32_t CountBattleTargets(const Handle<UnitBattleControl>& unit, const IMainAction* action, const SkillData& skill) {
  return SkillTargetFinder::CountTargets(BattleLinks::Sides(), unit, action, skill);
}

}  // namespace brevink
