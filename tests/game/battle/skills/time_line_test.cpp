/*
 * Plays timelines without a battle and checks when their nodes fire and how extra shots change
 * them. A template is filled with nodes and cloned for a cast; Init then readies the clone, and
 * steps of OnUpdate move its clock. Upgrade, where used, comes between Clone and Init. Recording
 * actions write to one list shared with the fixture, which is how a test sees what fired, in which
 * order and when.
 */
#include "game/battle/skills/time_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/skills/skill_data.hpp"
#include "game/battle/skills/time_line_actions.hpp"
#include "platform/base/format.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

/// Records, in a shared list, its name and the cast time at which it fired.
class RecordingAction final : public TimeLineAction {
 public:
  RecordingAction(std::string name, std::shared_ptr<std::vector<std::string>> fired)
      : _name(std::move(name)), _fired(std::move(fired)) {}
  void DoAction(TimeLineActionContext& ctx) override {
    // The clock has already moved to the end of the step when an action runs, so the text holds
    // that time and not the node's own.
    _fired->push_back(_name + "@" + ToText(ctx.TimeLineRef()->CurrentTime(), "F1"));
  }

 private:
  std::string _name;
  std::shared_ptr<std::vector<std::string>> _fired;
};

class TimeLineTest : public EngineFixture {
 protected:
  Ref<TimeLineAction> Record(const std::string& name) { return MakeRef<RecordingAction>(name, fired); }
  // A bullet also serves as the main action that Init looks for; a timeline without one gets an
  // error in the log.
  Ref<FireBulletAction> Bullet(float interval) {
    auto bullet = MakeRef<FireBulletAction>();
    bullet->_extra_fire_interval = interval;
    return bullet;
  }
  std::vector<float> Times(const TimeLine& line) {
    std::vector<float> times;
    for (const auto& node : line.Nodes()) times.push_back(node._time);
    return times;
  }
  void Step(const Ref<TimeLine>& line, float dt) { line->OnUpdate(line, dt, nullptr, skill, {}); }

  std::shared_ptr<std::vector<std::string>> fired = std::make_shared<std::vector<std::string>>();
  Ref<SkillData> skill = MakeRef<SkillData>();
};

TEST_F(TimeLineTest, ExtraShotsRepeatTheLastBulletAndDelayWhatFollows) {
  TimeLine line;
  line.AddNode(0.2f, Bullet(0.1f));
  line.AddNode(0.5f, Record("sound"));
  auto cast = line.Clone();
  cast->Upgrade(skill->_total_upgrade_info);  // no extra fire: unchanged
  skill->_total_upgrade_info._extra_fire = 2;
  cast->Upgrade(skill->_total_upgrade_info);
  cast->Init(*skill, false, 0);
  // The shots fall at 0.2, 0.3 and 0.4, one interval of 0.1 apart. The sound moves back by the two
  // added intervals, from 0.5 to 0.7.
  std::vector<float> want{0.2f, 0.3f, 0.4f, 0.7f};
  ASSERT_EQ(Times(*cast).size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(Times(*cast)[i], want[i], 1e-5f);
  EXPECT_NEAR(cast->GetDuration(), 0.8f, 1e-5f);
  EXPECT_EQ(Times(line), (std::vector<float>{0.2f, 0.5f}));  // the template keeps its nodes
  EXPECT_TRUE(cast->MainAction() != nullptr);
}

TEST_F(TimeLineTest, EachNodeFiresOnceWhenItsTimeIsPassed) {
  TimeLine line;
  line.AddNode(0.0f, Record("a"));
  line.AddNode(0.1f, Record("b"));
  line.AddNode(0.1f, Record("c"));
  line.AddNode(0.05f, Bullet(0));
  auto cast = line.Clone();
  cast->Init(*skill, true, 7);
  EXPECT_EQ(cast->GetManaCost(), 7);
  Step(cast, 0.1f);
  // The clock stands at 0.1, yet b and c have not fired: a node's time must be passed, not just
  // reached.
  EXPECT_EQ(*fired, (std::vector<std::string>{"a@0.1"}));
  Step(cast, 0.1f);
  // Nodes with equal times fire in the order in which they were added.
  EXPECT_EQ(*fired, (std::vector<std::string>{"a@0.1", "b@0.2", "c@0.2"}));
  EXPECT_TRUE(cast->IsEnd());
  Step(cast, 1.0f);
  EXPECT_EQ(fired->size(), 3u);
}

// A cast's timeline is sorted by time when it is initialised, so "in order" is time order.
TEST_F(TimeLineTest, OneLargeStepFiresEveryPassedNodeInOrder) {
  TimeLine line;
  line.AddNode(0.9f, Record("late"));
  line.AddNode(0.2f, Record("early"));
  line.AddNode(0.5f, Bullet(0));
  auto cast = line.Clone();
  cast->Init(*skill, true, 0);
  Step(cast, 1.0f);
  // Both nodes record 1.0, the end of the step, though they were due at 0.2 and 0.9.
  EXPECT_EQ(*fired, (std::vector<std::string>{"early@1.0", "late@1.0"}));
}

TEST_F(TimeLineTest, ChanceOfExtraFireGivesWholeShotsAndRollsTheRest) {
  TimeLine line;
  line.AddNode(0.2f, Bullet(0.1f));
  struct Case {
    int32_t chance;
    size_t min_nodes, max_nodes;
  };
  // The chance counts in ten-thousandths: 15000 gives one sure extra shot and an even chance of a
  // second, so 2 or 3 nodes. Init rolls anew for each clone, and 50 even rolls that all fall the
  // same way are far too rare to matter.
  for (const Case& c : {Case{0, 1, 1}, Case{10000, 2, 2}, Case{15000, 2, 3}}) {
    skill->_total_upgrade_info._chance_to_extra_fire_1 = c.chance;
    size_t lowest = 99, highest = 0;
    for (int i = 0; i < 50; ++i) {
      auto cast = line.Clone();
      cast->Init(*skill, true, 0);
      lowest = std::min(lowest, cast->Nodes().size());
      highest = std::max(highest, cast->Nodes().size());
    }
    EXPECT_EQ(lowest, c.min_nodes) << c.chance;
    EXPECT_EQ(highest, c.max_nodes) << c.chance;
  }
}

TEST_F(TimeLineTest, ATimelineWithoutMainActionSaysSo) {
  TimeLine line;
  line.AddNode(0.1f, Record("x"));
  // Init reports the missing main action and returns normally, leaving MainAction null.
  line.Init(*skill, false, 0);
  EXPECT_EQ(line.MainAction(), nullptr);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "TimeLine missing MainAction."));
  log.Clear();
}

}  // namespace
}  // namespace brevink
