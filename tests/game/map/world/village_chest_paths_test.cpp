// Tapping a chest in a village: a guarded chest says so, a full bag opens the bag instead, and otherwise the
// server is asked; its reply shows the reward and its state opens the chest and sends the guards away.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>
#include <vector>

#include "game/battle/enemy_group_define.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/tip_control.hpp"
#include "game/core/utils.hpp"
#include "game/items/mat.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/world/places/chest_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/replies/reply_fixture.hpp"
#include "game/ui/progression/progression_fixture.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/label.hpp"
#include "support/queued_requests.hpp"

namespace brevink {
namespace {

/// Village 3001 whose open state holds chest 5001 with a closed and an opened look, guarded by group 20001.
class VillageChestPathsTest : public ReplyFixture {
 protected:
  VillageChestPathsTest() {
    map = engine.FindObjectOfType<GlobalMapControl>();
    map->_map_asset_state_init_done = true;
    // Utils with a tip layer and a template, so that the tips shown can be read back.
    Destroy(engine.FindObjectOfType<Utils>()->Object());
    StepFrames(1);
    BuildObjects(engine, boost::json::parse(kUtils), "utils", false);
    village = engine.CreateObject("village")->AddComponent<VillageDefine>();
    village->_uni_id = 3001;
    auto state = engine.CreateObject("normal", &village->GetTransform())->AddComponent<VillageState>();
    village->_states = {state};
    map->_map_villages.push_back(village);

    chest = engine.CreateObject("chest", &state->GetTransform())->AddComponent<ChestInVillageDefine>();
    chest->_uni_id = 5001;
    chest->_normal_show = engine.CreateObject("closed", &chest->GetTransform());
    chest->_opened_show = engine.CreateObject("opened", &chest->GetTransform());
    guard = engine.CreateObject("guards", &state->GetTransform())->AddComponent<EnemyGroupDefine>();
    guard->_uni_id = 20001;
    chest->_protected_by_enemys = {guard};
    state->_sub_assets = {chest, guard};
    village->SetState(eMapAssetState::Normal, true);
    chest->SetState(eMapAssetState::Normal, true);
    StepFrames(1);
    CloudSave::Instance()._sending_queue.clear();
    DialogRecorder::Current().Clear();
    log.Clear();
  }

  /// The texts of the tips shown, the oldest first.
  std::vector<std::string> Tips() const {
    std::vector<std::string> texts;
    for (const Handle<TipControl>& tip : Utils::Instance()->TipControls())
      texts.insert(texts.begin(), tip->_tip->Text());
    return texts;
  }

  Handle<GlobalMapControl> map;
  Handle<VillageDefine> village;
  Handle<ChestInVillageDefine> chest;
  Handle<EnemyGroupDefine> guard;
};

TEST_F(VillageChestPathsTest, AGuardedChestAndAFullBagSendNothing) {
  ASSERT_EQ(chest->CurState(), eMapAssetState::Locked);
  chest->OnHudClicked();
  EXPECT_TRUE(QueuedRequests().empty());
  EXPECT_EQ(Tips(), std::vector<std::string>{LocalizationService::Get("tip_kill_other_first")});

  guard->_cur_state = eMapAssetState::Disable;  // the guards fell
  chest->RefreshState(true);
  EXPECT_EQ(chest->CurState(), eMapAssetState::Normal);
  DialogRecorder::Current().SetResult("EquipBag", "IsBagAlmostFull", true);
  chest->OnHudClicked();
  EXPECT_TRUE(QueuedRequests().empty());
  EXPECT_EQ(CallsOf("EquipBag.ShowUp"), std::vector<std::string>{"EquipBag.ShowUp()"});
  EXPECT_EQ(Tips().back(), LocalizationService::Get("tip_bag_almost_full"));

  chest->_is_opened = true;  // placed open: a tap does nothing at all
  DialogRecorder::Current().Clear();
  chest->OnHudClicked();
  EXPECT_TRUE(DialogRecorder::Current().Calls().empty());
}

TEST_F(VillageChestPathsTest, TheReplyShowsTheRewardAndItsStateOpensTheChestAndSendsTheGuardsAway) {
  guard->_cur_state = eMapAssetState::Disable;
  chest->RefreshState(true);
  chest->OnHudClicked();
  ASSERT_EQ(QueuedRequests(), std::vector<std::string>{R"(GetMapAsset {"bl":"5001"})"});
  const int64_t session = CloudSave::Instance()._sending_queue.back()->SessionId();
  const ItemList gain = {MakeRef<Mat>(static_cast<eItemType>(17), 1, 1, 3)};
  DialogRecorder::Current().SetResult("EquipBag", "GetAddedItems", gain);
  Apply({{302, "5001^3"}}, session, "GetMapAsset");

  const std::vector<std::string> rewards = CallsOf("GetRewardDlg.ShowUp");
  ASSERT_EQ(rewards, std::vector<std::string>{"GetRewardDlg.ShowUp([ref])"});
  EXPECT_EQ(chest->CurState(), eMapAssetState::Disable);
  EXPECT_TRUE(chest->_opened_show->ActiveSelf());
  EXPECT_FALSE(chest->_normal_show->ActiveSelf());
  EXPECT_EQ(guard->_cur_state, eMapAssetState::Invisible);

  // The server putting the chest back revives its guards, so it reads guarded again.
  Apply({{302, "5001^0"}});
  EXPECT_EQ(guard->_cur_state, eMapAssetState::Normal);
  EXPECT_EQ(chest->CurState(), eMapAssetState::Locked);
  EXPECT_TRUE(chest->_normal_show->ActiveSelf());
}

}  // namespace
}  // namespace brevink
