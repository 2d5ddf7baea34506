// The timeline actions that act on the caster itself: states, the breakable flag, tweens and technique
// attributes, with the tween parameters as authored text.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "game/battle/skills/skill_data.hpp"
#include "game/battle/skills/time_line.hpp"
#include "game/battle/skills/time_line_actions.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/battle/whole/whole_battle_fixture.hpp"
#include "platform/base/error.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {
namespace {

TweenActionParameter Parameter(std::string name, eTweenActionParameterType type, std::string value) {
  TweenActionParameter parameter;
  parameter._name = std::move(name);
  parameter._type = type;
  parameter._value = std::move(value);
  return parameter;
}

TEST(TweenActionParameterTest, AuthoredTextsBecomeTheirTypesValues) {
  using T = eTweenActionParameterType;
  // std::get throws when the variant holds another type, so these lines check the parsed type as
  // well as the value. Bool text is accepted in upper or lower case.
  EXPECT_EQ(std::get<bool>(Parameter("a", T::Bool, "TRUE").ParseValue()), true);
  EXPECT_EQ(std::get<bool>(Parameter("a", T::Bool, "false").ParseValue()), false);
  EXPECT_FLOAT_EQ(std::get<float>(Parameter("a", T::Float, "0.5").ParseValue()), 0.5f);
  EXPECT_EQ(std::get<std::string>(Parameter("a", T::String, "ease").ParseValue()), "ease");
  // Vectors are lenient where bools and floats throw: two parts instead of three give the zero
  // vector, and a component that is not a number becomes 0 while its neighbours are kept, so
  // "1,x,2" reads as (1, 0, 2).
  const struct {
    const char* text;
    Vector3 expected;
  } vectors[] = {{"1,0,2", {1, 0, 2}}, {"1,2", {0, 0, 0}}, {"1,x,2", {1, 0, 2}}};
  for (const auto& c : vectors) {
    EXPECT_EQ(std::get<Vector3>(Parameter("a", T::Vector3, c.text).ParseValue()), c.expected) << c.text;
  }
  EXPECT_THROW(Parameter("a", T::Bool, "yes").ParseValue(), FormatError);
  EXPECT_THROW(Parameter("a", T::Float, "fast").ParseValue(), Error);
  EXPECT_THROW(Parameter("a", static_cast<T>(9), "1").ParseValue(), ArgumentError);
}

TEST(TweenActionParameterTest, TheArgumentTableNamesTheTweenAndRefusesARepeatedKey) {
  StartTweenAction dash;
  dash._id = "dash";
  dash._parameters = {Parameter("position", eTweenActionParameterType::Vector3, "1,0,2"),
                      Parameter("time", eTweenActionParameterType::Float, "0.5")};
  // GetTweenArgs parses the parameters into one table and adds the action's _id under the key
  // "name".
  TweenArguments args = dash.GetTweenArgs();
  EXPECT_EQ(args.Get<std::string>("name", ""), "dash");
  EXPECT_EQ(args.Get<Vector3>("position", {}), Vector3(1, 0, 2));
  EXPECT_FLOAT_EQ(args.Get<float>("time", 0), 0.5f);
  // A second "time" is refused rather than replacing 0.5 with 1.
  dash._parameters.push_back(Parameter("time", eTweenActionParameterType::Float, "1"));
  EXPECT_THROW(dash.GetTweenArgs(), ArgumentError);
}

class TimeLineActionPathsTest : public WholeBattleFixture {
 protected:
  // Party and waves are set before Start, and the hero list is read once the battle has reached
  // its loop. EXPECT_TRUE is used because gtest's ASSERT macros do not work in a constructor.
  TimeLineActionPathsTest() {
    world->SetParty({2});  // a healer: the wolves stay while the actions run
    world->SetWaves({{{BattleWorld::kWolf}}}, 10);
    world->Start();
    EXPECT_TRUE(StepUntilInLoop()) << log.Errors();
    caster = world->battle->_hero_list.front();
    ctx.Setup(line, caster, MakeRef<SkillData>(), {});
  }

  // The context is set up with this same timeline, so a change that an action makes through ctx
  // can be read here.
  Ref<TimeLine> line = MakeRef<TimeLine>();
  Handle<UnitBattleControl> caster;
  TimeLineActionContext ctx;
};

TEST_F(TimeLineActionPathsTest, AStateActionQueuesTheStateOnTheCasterAndItsPartnerTakesItAway) {
  AddStateAction add;
  add._state_type = eStateType::ChiHuan;
  add.DoAction(ctx);
  EXPECT_FALSE(caster->HasState(eStateType::ChiHuan)) << "queued, not applied on the spot";
  // Adding takes effect in a later frame, hence the steps before the state is looked for. Removal
  // acts within the call, so it is checked below without a step.
  StepFrames(2);
  EXPECT_TRUE(caster->HasState(eStateType::ChiHuan));
  RemoveStateAction remove;
  remove._state_type = eStateType::ChiHuan;
  remove.DoAction(ctx);
  EXPECT_FALSE(caster->HasState(eStateType::ChiHuan));
}

TEST_F(TimeLineActionPathsTest, TheBreakableFlagFollowsTheAction) {
  SetTimeLineBreakableAction action;
  action._can_break = false;
  // The flag first gets the opposite value, so an action that did nothing would fail the check.
  line->_can_break = true;
  action.DoAction(ctx);
  EXPECT_FALSE(line->_can_break);
  action._can_break = true;
  action.DoAction(ctx);
  EXPECT_TRUE(line->_can_break);
}

TEST_F(TimeLineActionPathsTest, ATweenActionMovesTheCasterUnlessItsParametersAreBad) {
  StartTweenAction dash;
  dash._id = "dash";
  dash._method = eTweenActionMethodType::MoveBy;
  // "soon" does not parse as a bool, so the arguments cannot be built. DoAction logs that as an
  // error under the tween's id instead of letting the exception out.
  dash._parameters = {Parameter("position", eTweenActionParameterType::Vector3, "0,0,3"),
                      Parameter("time", eTweenActionParameterType::Bool, "soon")};
  // Read before the bad run as well: a total near 3 rather than 6 shows that the failed action
  // started no tween.
  const Vector3 start = caster->GetTransform().Position();
  dash.DoAction(ctx);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "StartTweenAction dash: "));
  log.Clear();
  // A time of 0 completes the move within the single frame stepped below.
  dash._parameters[1] = Parameter("time", eTweenActionParameterType::Float, "0");
  dash.DoAction(ctx);
  StepFrames(1);
  EXPECT_NEAR(caster->GetTransform().Position().z - start.z, 3.0f, 0.3f) << "besides its own steps";
}

TEST_F(TimeLineActionPathsTest, OnlyTheTeamManaAttributeCanBeTriggered) {
  TriggerGongFaAttrAction action;
  action._attr = eGongFaAttr::RecoverMpForTeam;
  action.DoAction(ctx);  // the skill has no such attribute: nothing
  EXPECT_EQ(log.Count(eLogLevel::Error), 0);
  // A handled attribute that the skill lacks passes silently, while one that the action does not
  // handle is logged as an error; the two cases must stay apart.
  action._attr = static_cast<eGongFaAttr>(1);
  action.DoAction(ctx);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "please check this TriggerGongFaAttrAction."));
  log.Clear();
}

}  // namespace
}  // namespace brevink
