// Mended faults that a whole battle rarely meets by chance, each set up on purpose.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/projectiles/distribution_config.hpp"
#include "game/battle/projectiles/effect_single_target.hpp"
#include "game/battle/skills/skill_data.hpp"
#include "game/battle/skills/time_line.hpp"
#include "game/battle/skills/time_line_actions.hpp"
#include "game/battle/states/area_of_effect.hpp"
#include "game/battle/states/state_data.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/player/data_control.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "whole_battle_fixture.hpp"

namespace brevink {
namespace {

class BattleFaultsTest : public WholeBattleFixture {};

// The update pass is run once by hand while the list it walks gets reordered. Attack energy shows
// how often a hero was visited: it starts at 0, and one update of 0.1 s should leave attack speed
// times 0.1. A hero passed over would still hold 0, and one met twice would hold attack speed
// times 0.2.
TEST_F(BattleFaultsTest, ATeammateSearchThatReordersTheSideStillUpdatesEveryHeroOnce) {
  world->SetParty({1000, 1, 2, 3});
  world->SetWaves({{{BattleWorld::kWolf}}}, 1, 1000);
  world->Start();
  ASSERT_TRUE(StepUntilInLoop()) << log.Errors();
  world->battle->SetEnabled(false);  // the test runs the battle's pass itself
  world->battle->_enemy_list.clear();
  auto& heroes = world->battle->_hero_list;
  // The healer (hero 2, third) looks for the weakest teammate, which sorts the side: the last hero first.
  for (size_t i = 0; i < heroes.size(); ++i) {
    heroes[i]->_atking_energy = 0;
    // Health falls along the list, 10/10, 9/10, 8/10 and 7/10 for the four heroes, so the last is
    // the weakest. The multiplication has to come first: in integers (10 - i) / 10 is 0 for every
    // i above 0.
    heroes[i]->State()._hp = heroes[i]->State()._hp_max * static_cast<int64_t>(10 - i) / 10;
  }
  // A copy, because heroes refers to the live list that the pass is about to sort. It keeps the
  // old order for comparison.
  const std::vector<Handle<UnitBattleControl>> before = heroes;
  world->battle->OnBattleUpdate(0.1f);
  EXPECT_NE(heroes, before);  // the reorder lasts
  for (const auto& hero : before) EXPECT_FLOAT_EQ(hero->_atking_energy, hero->GetAttackSpeed() * 0.1f) << hero->Name();
  log.Clear();
}

// The action is run directly with an empty target list. The bullet count and the prefab are both
// set, so the missing targets are what stops the launch, and the empty error log shows that this
// is treated as a normal case.
TEST_F(BattleFaultsTest, AVolleyWithNobodyToAimAtLaunchesNothing) {
  world->SetParty({1000});
  auto caster = world->data->FindHeroById(1000)->AddToBattle(true, true, nullptr);
  auto volley = MakeRef<FireMultiBulletAction>();
  volley->_bullet_count = 3;
  volley->_bullet_prefab = engine.Service<Resources>().LoadTemplate("Effects/Bolt");
  auto line = MakeRef<TimeLine>();
  line->AddNode(0, volley);
  auto skill = MakeRef<SkillData>();
  TimeLineActionContext context;
  context.Setup(line, caster, skill, {});
  volley->DoAction(context);
  StepFrames(2);
  EXPECT_TRUE(engine.FindObjectsOfType<EffectSingleTarget>().empty());
  EXPECT_EQ(log.Errors(), "");
  log.Clear();
}

TEST_F(BattleFaultsTest, AnAreaWithoutARecordedPointGoesWhereItsTargetStandsAndSkipsAVanishedOne) {
  world->SetParty({1000, 1, 2});
  auto caster = world->data->FindHeroById(1000)->AddToBattle(true, true, nullptr);
  auto standing = world->data->FindHeroById(1)->AddToBattle(true, false, nullptr);
  auto vanished = world->data->FindHeroById(2)->AddToBattle(true, false, nullptr);
  // This point lies 5 units from the origin, so an area left at the origin fails the distance
  // check.
  standing->GetTransform().SetPosition({3, 0, 4});
  // The frame after Destroy lets the removal finish, so the action is handed a target whose unit
  // no longer exists.
  Destroy(vanished->Object());
  StepFrames(1);
  auto quake = MakeRef<FireAoeAction>();
  quake->_prefab = engine.Service<Resources>().LoadTemplate("Effects/Quake");
  quake->_effect_pos = eEffectPosType::GoToTarget;
  quake->_fixed_launch_pos = true;  // points are recorded only for enemies' basic casts; this is a hero's
  auto line = MakeRef<TimeLine>();
  line->AddNode(0, quake);
  auto skill = MakeRef<SkillData>();
  TimeLineActionContext context;
  context.Setup(line, caster, skill, {MakeRef<SkillTargetUnit>(standing), MakeRef<SkillTargetUnit>(vanished)});
  EXPECT_EQ(quake->LaunchAoe(context), 1);
  auto areas = engine.FindObjectsOfType<AreaOfEffect>(true);  // the battle root is not shown here
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_NEAR(Distance(areas[0]->GetTransform().Position(), Vector3(3, 0, 4)), 0, 1e-5f);
  log.Clear();
}

// The states are added in the order marks, burn, flame. When the flame triggers, the marks are
// removed while the states are still being aged, so the pass has to cope with its own collection
// changing. The remaining times of burn and flame show whether either was skipped or aged again.
TEST_F(BattleFaultsTest, AStateTriggerThatRemovesOtherStatesWhileTheyAgeAgesTheRestOnce) {
  world->SetParty({1000});
  auto unit = world->data->FindHeroById(1000)->AddToBattle(true, true, nullptr);
  auto state = [](eStateType type, float duration, int32_t uses) {
    auto made = MakeRef<StateData>();
    made->_type = type;
    made->_duration = duration;
    made->_use_time = uses;
    made->_value = 1;
    return made;
  };
  unit->AddState(state(eStateType::HuiXiang, 0, 2));
  auto burn = state(eStateType::RanShao, 0.5f, 3);
  unit->AddState(burn);
  // The flame's interval runs out in this pass: its cast of an ultimate uses up the marks before it.
  auto flame = state(eStateType::LingYan, 0.05f, 2);
  flame->_skill = MakeRef<SkillData>();
  flame->_skill->_type = eSkillMainType::Anger;
  flame->_skill->_timeLine = MakeRef<TimeLine>();
  flame->_skill->_timeLine->AddNode(0, MakeRef<FireAoeAction>());
  unit->AddState(flame);
  ASSERT_TRUE(unit->HasState(eStateType::HuiXiang));
  unit->GetBuffController()->BattleUpdate(0.1f, unit);
  EXPECT_FALSE(unit->HasState(eStateType::HuiXiang));
  EXPECT_TRUE(unit->HasState(eStateType::RanShao));
  // One step takes 0.5 to 0.4; a skipped burn would still read 0.5 and one aged twice 0.3.
  EXPECT_FLOAT_EQ(burn->_duration, 0.5f - 0.1f);
  // The overrun is carried into the new interval: 0.05 - 0.1 is -0.05, and adding 1 gives 0.95
  // rather than a full 1.
  EXPECT_FLOAT_EQ(flame->_duration, 0.05f - 0.1f + 1);  // triggered once, its interval of 1 s begun anew
  EXPECT_EQ(log.Errors(), "");
  log.Clear();
}

TEST_F(BattleFaultsTest, ASkillDefinitionLoadsEveryKindOfTimelineActionAndVolleyPattern) {
  const char* actions[] = {
      R"({"type": "AddFireAoeStateAction", "_state_type": "LingYan", "_aoe_prefab": "@Effects/Quake"})",
      R"({"type": "AddStateAction", "_state_type": "HuiXiang"})",
      R"({"type": "FireAoeAction", "_prefab": "@Effects/Quake"})",
      R"({"type": "FireBulletAction", "_prefab": "@Effects/Bolt"})",
      R"({"type": "FireMultiBulletAction", "_bullet_count": 3, "_bullet_prefab": "@Effects/Bolt",
          "_distribution_config": {"type": "FanDistributionConfig", "_radius": 2, "_angle": 30}})",
      R"({"type": "FireMultiBulletAction", "_bullet_prefab": "@Effects/Bolt",
          "_distribution_config": {"type": "ConeDistributionConfig", "_radius": 1, "_spot_angle": 60}})",
      R"({"type": "PlayAnimationAction"})",
      R"({"type": "PlaySoundAction", "_sound_name": "hit"})",
      R"({"type": "PlayVisualEffectAction"})",
      R"({"type": "RemoveStateAction", "_state_type": "HuiXiang"})",
      R"({"type": "SetTimeLineBreakableAction", "_can_break": true})",
      R"({"type": "StartTweenAction", "_parameters": [{"_name": "time", "_type": "Float", "_value": "1"}]})",
      R"({"type": "TriggerGongFaAttrAction"})",
  };
  std::string nodes;
  for (const char* action : actions) {
    nodes += std::string(nodes.empty() ? "" : ", ") + R"({"_time": 0.1, "_action": )" + action + "}";
  }
  // The stream is a temporary that dies at the end of this statement, so the file is flushed and
  // closed before LoadTemplate reads it.
  std::ofstream(folder.Path() / "content/GongFaEffect/every.json")
      << R"({"name": "every", "components": [{"type": "SkillDataDefine", "_skill": {"_timeLine": {"_nodes": [)" << nodes
      << "]}}}]}";
  Handle<GameObject> loaded = engine.Service<Resources>().LoadTemplate("GongFaEffect/every");
  ASSERT_TRUE(loaded) << log.Errors();
  const SkillData& skill = loaded->GetComponent<SkillDataDefine>()->_skill;
  ASSERT_TRUE(skill._timeLine);
  // An entry lost in loading would make the list shorter than the table; the loop below catches
  // one that kept its place but has no action.
  ASSERT_EQ(skill._timeLine->Nodes().size(), std::size(actions));
  for (const TimeLineNode& node : skill._timeLine->Nodes()) EXPECT_TRUE(node._action);
  // Index 4 is the fan volley's place in the table above, so an entry inserted before it has to
  // move this number too.
  auto fan = skill._timeLine->Nodes()[4]._action.As<FireMultiBulletAction>();
  ASSERT_TRUE(fan);
  EXPECT_TRUE(fan->_distribution_config.As<FanDistributionConfig>());
  EXPECT_EQ(log.Errors(), "");
}

// 2^62 is just over half of the int64_t maximum, so adding it to itself once already gives 2^63,
// one more than the type can hold. Both health fields must stop at the maximum, yet a single error
// is expected for the pair.
TEST(BattleHealthLevelsTest, ASumPastTheLargestHealthIsLoggedAndSaturates) {
  Engine engine;
  CapturedLog log(engine.Log());
  UnitState s;
  s._hp_max = s._hp = int64_t{1} << 62;
  s._hp_level_total = 3;
  s._hp_level_factor = 1;
  BattleManager::SetupMultiLevelHp(nullptr, s);
  EXPECT_EQ(s._hp_max, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(s._hp, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(log.Count(eLogLevel::Error), 1);
  log.Clear();
}

}  // namespace
}  // namespace brevink
