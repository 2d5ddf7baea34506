// Timed-reward areas after their first load: updates from the server, the area a point belongs to, and
// the poll of an area whose production time has come.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/player/data_control.hpp"
#include "game/progression/time_reward_manager.hpp"
#include "game/server/cloud_save.hpp"
#include "game/tables/items/area_tables.hpp"
#include "game/ui/progression/progression_fixture.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

class AreaPathsTest : public ProgressionFixture {
 protected:
  AreaPathsTest() {
    // The gaps in this table matter: point 7 has a row at level 2 only, point 9 at level 1 only,
    // and point 8 has none.
    WriteTable("AreaPoint.csv",
               "id,lv,area_id,name,desc,cost,produce,zhushou,xiuxing_reward\n"
               "7,2,3,Well,,,,,0\n"
               "9,1,4,Field,,,,,0\n");
    EXPECT_TRUE(LoadTable<GlobalAreaPointTable>("AreaPoint.csv"));
    areas = engine.CreateObject("areas")->AddComponent<TimeRewardManager>();
    // The frame lets the manager start; the queue is emptied afterwards so that requests from the
    // start do not count in a test.
    StepFrames(1);
    CloudSave::Instance()._sending_queue.clear();
  }

  Handle<TimeRewardManager> areas;
};

TEST_F(AreaPathsTest, AnUpdateReplacesAHeldAreasProduceAndAddsOnlyNewAreasAndPoints) {
  // The fields are area id, next production time, produce, points as id^level, and count.
  areas->LoadAreas("3_100_15^1^1^4_7^2|8^1_1");
  ASSERT_TRUE(areas->FindArea(3));
  EXPECT_EQ(areas->FindArea(3)->_items.size(), 1u);
  ASSERT_EQ(areas->GetAllAreaPoint().size(), 2u);
  // Raised by hand, so that the update can be seen to lower it. A flag left up would keep the area
  // from being polled again.
  areas->FindArea(3)->_is_waiting_update_response = true;

  DialogRecorder::Current().Clear();
  // Area 3 is held, so its empty produce field clears the items. Point 7 is sent at level 5 but
  // keeps level 2, while point 9 is new and is added.
  areas->UpdateAreas("3_200__7^5|9^1_2,broken,4_300___0");
  Ref<AreaData> held = areas->FindArea(3);
  EXPECT_TRUE(held->_items.empty());
  EXPECT_EQ(held->_next_update_timestamp.Value, 200);
  EXPECT_EQ(held->_count, 2);
  EXPECT_FALSE(held->_is_waiting_update_response);
  ASSERT_TRUE(areas->FindArea(4));
  EXPECT_EQ(areas->FindArea(4)->_next_update_timestamp.Value, 300);
  ASSERT_EQ(areas->GetAllArea().size(), 2u) << "the broken record is skipped";
  EXPECT_EQ(areas->FindAreaPoint(7)->_lv, 2) << "a held point keeps its level";
  ASSERT_TRUE(areas->FindAreaPoint(9));
  EXPECT_EQ(areas->GetAllAreaPoint().size(), 3u);
  EXPECT_EQ(Dialogs(),
            (std::vector<std::string>{"AreaDlg.RefreshDailyReward()", "AreaDlg.Refresh()", "AreasDlg.Refresh()"}));
}

TEST_F(AreaPathsTest, APointsParentAreaIsTheHeldAreaThatItsRowAtItsLevelNames) {
  areas->LoadAreas("3_100__7^2|8^1_0");
  EXPECT_EQ(areas->FindParentArea(7), areas->FindArea(3));
  EXPECT_EQ(areas->FindParentAreaId(7), 3);
  EXPECT_FALSE(areas->FindParentArea(8)) << "no row for the point";
  EXPECT_FALSE(areas->FindParentArea(9)) << "the point is not held";
  // Point 7 drops to level 1. The lookup goes by id and level together, so the area is no longer
  // found although both area and point are still held.
  areas->UpdateAreaPoints("3^7^1");
  EXPECT_EQ(areas->FindParentAreaId(7), 0) << "no row at its new level";
  areas->UpdateAreas("4_100__9^1_0");
  EXPECT_EQ(areas->FindParentAreaId(9), 4);
}

TEST_F(AreaPathsTest, AnAreaPastItsProductionTimeIsPolledOnceUntilTheReplyComes) {
  data->_account._remote_timestamp = UnixTimeStamp(1000);
  // With the clock at 1000, 999 is past, 1000 is not yet past and 2000 is to come.
  areas->LoadAreas("3_999___0,4_1000___0,5_2000___0");
  areas->CheckAreaData();
  ASSERT_EQ(Sent().size(), 1u) << "only the area strictly past its time";
  EXPECT_NE(Sent()[0].find("GetAreaData"), std::string::npos);
  EXPECT_TRUE(areas->FindArea(3)->_is_waiting_update_response);
  // The waiting flag set by the first call holds the second one back; without it each check would
  // queue another request.
  areas->CheckAreaData();
  EXPECT_EQ(Sent().size(), 1u);
}

}  // namespace
}  // namespace brevink
