// Scripts reach the items held in the quest and area records: each item is the shared record itself.
#include <gtest/gtest.h>

#include <string>

#include "game/items/faqi.hpp"
#include "game/items/mat.hpp"
#include "game/progression/time_reward_manager.hpp"
#include "game/quests/quest_data.hpp"
#include "platform/script/script_host.hpp"
#include "support/engine_fixture.hpp"
#include "support/script_probe.hpp"

namespace brevink {
namespace {

// Quest() and Area() hand scripts the very records the fixture holds, so a test can compare what a
// script sees or writes with the C++ side.
class RecordItemsScriptsTest : public ScriptProbe<EngineFixture> {
 protected:
  RecordItemsScriptsTest() {
    quest->_id = 40;
    // The list mixes a Mat and a FaQi on purpose of type: scripts read the common item fields from
    // both in the same way.
    quest->_submit_items = {MakeRef<Mat>(eItemType::SkillUp, 2, 1101, 3),
                            MakeRef<FaQi>(eItemType::Jian, 5, 3001, 1, eItemQuality::Star2, FaQiPropertyList{}, 0,
                                          false, 0, FaQiPropertyList{}, 0)};
    area->_id = 7;
    area->_items = {MakeRef<Mat>(eItemType::LingShi, 0, 0, 250)};
    // The functions capture this and return the same record on every call, so separate calls in
    // one script reach the same items.
    Host().Function("Quest", [this] { return quest; });
    Host().Function("Area", [this] { return area; });
  }

  // Both records are created by their member initializers, which run before the constructor body
  // fills them.
  Ref<QuestData> quest = MakeRef<QuestData>();
  Ref<AreaData> area = MakeRef<AreaData>();
};

TEST_F(RecordItemsScriptsTest, ScriptsReadTheItemsAQuestAsksForAndAnAreaHolds) {
  // Each item is written as type^level^uni id^count@bag position. The first gives 12^2^1101^3, and
  // -1 is the position of an item that was given none.
  EXPECT_EQ(Reported(R"(local parts = {}
                        for _, item in ipairs(Quest()._submit_items) do
                          parts[#parts + 1] = item._type .. "^" .. item._level .. "^" .. item._uni_id .. "^" ..
                                              item._count .. "@" .. item._bag_pos
                        end
                        local gold = Area()._items[1]
                        Report(table.concat(parts, ",") .. "|" .. #Area()._items .. ":" .. gold._count))"),
            "12^2^1101^3@-1,101^5^3001^1@-1|1:250");
  EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
}

TEST_F(RecordItemsScriptsTest, AScriptsWriteReachesTheSharedItemNotACopy) {
  // Index 2 in the script is index 1 in C++. Nothing is handed back afterwards, so the checks
  // below pass only if the writes went through the shared references.
  Host().Run(R"(local item = Quest()._submit_items[2]
                item._count = 4
                item._bag_pos = 12
                Area()._items[1]._dock_id = 3)",
             "probe");
  EXPECT_EQ(quest->_submit_items[1]->_count, 4);
  EXPECT_EQ(quest->_submit_items[1]->_bag_pos, 12);
  EXPECT_EQ(area->_items[0]->_dock_id, 3);
}

}  // namespace
}  // namespace brevink
