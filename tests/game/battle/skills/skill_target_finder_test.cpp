/*
 * Runs the search for a skill's targets from one caster, with two units on its side and three
 * foes, and compares what comes back. A stub action supplies the rule and count, and a helper
 * turns the targets found into units so that lists can be compared in order. Counting and the
 * search by side are held against the same layout. The searches share the battle's unit lists, and
 * one rule reorders them, so the order of calls inside a test matters.
 */
#include "game/battle/skills/skill_target_finder.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "../unit/battle_unit_fixture.hpp"
#include "game/battle/skills/skill_data.hpp"
#include "game/battle/skills/time_line.hpp"

namespace brevink {
namespace {

/// A main action with a fixed rule and count.
class RuleAction final : public IMainAction {
 public:
  RuleAction(eSkillTarget target, int32_t count) : _target(target), _count(count) {}
  eSkillTarget Target() const override { return _target; }
  // The skill is ignored, so the count under test is exactly the one given, whatever upgrades the
  // skill carries.
  int32_t GetTargetCount(const SkillData&) const override { return _count; }

 private:
  eSkillTarget _target;
  int32_t _count;
};

class SkillTargetFinderTest : public BattleUnitFixture {
 protected:
  // Foes are added as far, near, middle, which is neither their distance order (1, 3, 5) nor their
  // health order (30, 60, 90), so an unsorted list can't pass for a sorted one. mate has less
  // health than caster but is added later, so sorting by health must swap them.
  SkillTargetFinderTest() {
    caster = AddUnit(true, {0, 0, 0}, 50, 100);
    mate = AddUnit(true, {1, 0, 0}, 20, 100);
    far = AddUnit(false, {5, 0, 0}, 30);
    near = AddUnit(false, {1, 0, 0}, 90);
    middle = AddUnit(false, {3, 0, 0}, 60);
  }

  std::vector<Handle<UnitBattleControl>> Units(eSkillTarget rule, int32_t count, bool within_range = false) {
    RuleAction action(rule, count);
    std::vector<Handle<UnitBattleControl>> units;
    for (const auto& target : FindBattleTargets(caster, &action, skill, within_range)) {
      units.push_back(TargetUnitOf(target));
    }
    return units;
  }

  SkillData skill;
  Handle<UnitBattleControl> caster, mate, far, near, middle;
};

TEST_F(SkillTargetFinderTest, EachRuleTakesItsUnitsInItsOrder) {
  using List = std::vector<Handle<UnitBattleControl>>;
  struct Case {
    eSkillTarget rule;
    int32_t count;
    List want;
  };
  const Case cases[] = {
      {eSkillTarget::EnemyFront, 2, {near, middle}},
      {eSkillTarget::EnemyBack, 2, {far, middle}},
      {eSkillTarget::EnemyAll, 1, {far, near, middle}},  // no count
      {eSkillTarget::EnemyHPLow, 1, {far}},
      {eSkillTarget::EnemyHPHigh, 2, {near, middle}},
      {eSkillTarget::Self, 3, {caster}},
      {eSkillTarget::TeammateExceptSelf, 1, {mate}},
      {eSkillTarget::All, 0, {caster, mate, far, near, middle}},
  };
  // The cases share one battle. The last still finds the foes as far, near, middle, so the sorts
  // by distance and health before it must have left the stored list alone.
  for (const Case& c : cases) EXPECT_EQ(Units(c.rule, c.count), c.want) << EnumName(c.rule);
}

TEST_F(SkillTargetFinderTest, RangeFilterPassesOverFoesOutOfReach) {
  skill._range = 3.5f;
  EXPECT_EQ(Units(eSkillTarget::EnemyFront, 2, true), (std::vector{near, middle}));
  skill._range = 1.5f;
  // With a reach of 1.5 just near, at distance 1, remains: two are asked for and one comes back.
  EXPECT_EQ(Units(eSkillTarget::EnemyFront, 2, true), (std::vector{near}));
}

TEST_F(SkillTargetFinderTest, RandomTakesEveryFoeOnceWhenAskedForMore) {
  auto units = Units(eSkillTarget::EnemyRandom, 5);
  ASSERT_EQ(units.size(), 3u);
  // The order is random, so membership is checked instead; three results with each foe found once
  // leave no room for a duplicate.
  for (const auto& foe : {far, near, middle}) EXPECT_EQ(std::count(units.begin(), units.end(), foe), 1);
}

TEST_F(SkillTargetFinderTest, WeakestTeammateSearchReordersTheSideForGood) {
  EXPECT_EQ(Units(eSkillTarget::TeammateHPLow, 1), (std::vector{mate}));
  // The side's own list is sorted in place: caster was first, and mate, with 20 health against 50,
  // now leads later searches too.
  EXPECT_EQ(battle->_hero_list.front(), mate);
  EXPECT_EQ(Units(eSkillTarget::TeammateAll, 0), (std::vector{mate, caster}));
}

TEST_F(SkillTargetFinderTest, DeadOrDestroyedUnitsTakeAPlaceButAreNotReturned) {
  near->_unit_state->_hp = 0;
  // Places are handed out before the dead are dropped: near and middle fill the two, near falls
  // out, and far does not move up.
  EXPECT_EQ(Units(eSkillTarget::EnemyFront, 2), (std::vector{middle}));
  Destroy(middle->Object());
  StepFrames(1);
  EXPECT_EQ(Units(eSkillTarget::EnemyAll, 0), (std::vector{far}));
}

TEST_F(SkillTargetFinderTest, CountIsTheNumberTheSearchGives) {
  auto count = [&](eSkillTarget rule, int32_t n) {
    RuleAction action(rule, n);
    return CountBattleTargets(caster, &action, skill);
  };
  struct Case {
    eSkillTarget rule;
    int32_t n;
    int32_t all_alive;
    int32_t nearest_dead;  // the dead foe still takes its place among the nearest
  };
  // With near dead, EnemyFront 2 picks near and middle and counts 1, while EnemyBack 2 picks far
  // and middle and still counts 2. A count of 5 is cut to the three foes; 0 and -1 give 0.
  const Case cases[] = {
      {eSkillTarget::EnemyFront, 2, 2, 1},  {eSkillTarget::EnemyFront, 5, 3, 2}, {eSkillTarget::EnemyFront, 0, 0, 0},
      {eSkillTarget::EnemyFront, -1, 0, 0}, {eSkillTarget::EnemyBack, 2, 2, 2},  {eSkillTarget::EnemyBack, 3, 3, 2},
      {eSkillTarget::EnemyRandom, 5, 3, 2}, {eSkillTarget::Self, 1, 1, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(count(c.rule, c.n), c.all_alive) << EnumName(c.rule) << " " << c.n;
  near->_unit_state->_hp = 0;
  for (const Case& c : cases) EXPECT_EQ(count(c.rule, c.n), c.nearest_dead) << EnumName(c.rule) << " " << c.n;
  EXPECT_EQ(CountBattleTargets(caster, nullptr, skill), 0);
}

TEST_F(SkillTargetFinderTest, FieldPointsNeedNoUnitAndOtherRulesGiveNothing) {
  // With no living foe left, the one target must come from the rule itself, as a position.
  for (auto* unit : {&far, &near, &middle}) (*unit)->_unit_state->_hp = 0;
  RuleAction up(eSkillTarget::BattleFieldUpCenter, 1);
  auto targets = FindBattleTargets(caster, &up, skill, false);
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_TRUE(targets.front().Is<SkillTargetPosition>());
  RuleAction pre(eSkillTarget::PreTarget, 1);
  EXPECT_TRUE(FindBattleTargets(caster, &pre, skill, false).empty());
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "FindTargets is not implemented for PreTarget"));
  EXPECT_TRUE(FindBattleTargets(caster, nullptr, skill, false).empty());  // a timeline without a main action
}

TEST_F(SkillTargetFinderTest, SideSearchIgnoresTheCountForEveryTeammate) {
  for (int32_t count : {-1, 1 << 30}) {
    EXPECT_EQ(FindBattleTargets(true, eSkillTarget::TeammateAll, count).size(), 2u);
  }
  // The low-health rule does obey its count, so 0 gives an empty list.
  EXPECT_TRUE(FindBattleTargets(false, eSkillTarget::TeammateHPLow, 0).empty());
}

}  // namespace
}  // namespace brevink
