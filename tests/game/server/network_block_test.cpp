/*
 * Drives the panel that blocks input during network waits and checks when it shows, dims and
 * hides. Each wait is held under a stamp, and the panel stays up until the last is cancelled.
 * Dimming follows either an immediate wait or three seconds of accumulated game time, which
 * returns to zero only in a frame without waits.
 */
#include "game/server/network_block.hpp"

#include <gtest/gtest.h>

#include "platform/widgets/panel.hpp"
#include "platform/widgets/widget.hpp"
#include "support/engine_fixture.hpp"
#include "support/fill.hpp"

namespace brevink {
namespace {

class NetworkBlockTest : public EngineFixture {
 protected:
  NetworkBlockTest() {
    block->_waiting_panel->Object().SetActive(false);
    StepFrames(1);
  }
  bool Shown() { return block->_waiting_panel->Object().ActiveSelf(); }
  // Background and icon must change together; a mixed state fails the expectation here, whatever
  // the caller then makes of the result.
  bool Dimmed() {
    const float bg = block->_waiting_bg->Alpha();
    const float icon = block->_waiting_icon->Alpha();
    EXPECT_TRUE((bg == NetworkBlock::kDimBackgroundAlpha && icon == 1) ||
                (bg == NetworkBlock::kClearBackgroundAlpha && icon == 0))
        << bg << " " << icon;
    return bg == NetworkBlock::kDimBackgroundAlpha;
  }

  Handle<NetworkBlock> block = AddFilled<NetworkBlock>(*engine.CreateObject("NetworkBlock"));
};

TEST_F(NetworkBlockTest, ThePanelStaysUpUntilTheLastWaitOnAStampEnds) {
  // The same stamp is taken twice, so it needs two cancels.
  block->WaitNet(7, false);
  block->WaitNet(7, false);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(block->IsBlocking());
  block->CancelWait(7);
  EXPECT_TRUE(Shown());
  block->CancelWait(7);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(block->IsBlocking());

  block->CancelWait(99);  // unknown: nothing to remove, the panel stays hidden
  EXPECT_FALSE(Shown());
  block->WaitNet(1, false);
  block->WaitNet(2, true);
  block->CancelAllWait();
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(block->_waiting_stamp.empty());
}

TEST_F(NetworkBlockTest, ADelayedWaitDimsAfterThreeSecondsOfGameTime) {
  block->WaitNet(1, false);
  // The steps add up to 2.9 and then 3.1 seconds, one on each side of the limit.
  StepSeconds(2.9f, 0.1f);
  EXPECT_FALSE(Dimmed());
  StepSeconds(0.2f, 0.1f);
  EXPECT_TRUE(Dimmed());
  block->CancelWait(1);
  StepFrames(1);
  EXPECT_EQ(block->_block_time, 0);

  engine.Time().SetTimeScale(2);  // a battle at double speed
  block->WaitNet(2, false);
  // At double speed 1.4 seconds count as 2.8 and 1.6 as 3.2.
  StepSeconds(1.4f, 0.1f);
  EXPECT_FALSE(Dimmed());
  StepSeconds(0.2f, 0.1f);
  EXPECT_TRUE(Dimmed());
}

TEST_F(NetworkBlockTest, WhileGameTimeStandsStillAWaitNeverDims) {
  engine.Time().SetTimeScale(0);
  block->WaitNet(1, false);
  StepSeconds(10, 0.1f);
  EXPECT_FALSE(Dimmed());
  EXPECT_TRUE(Shown());
}

TEST_F(NetworkBlockTest, AnImmediateWaitDimsAtOnceAndStaysDimmedUntilAllEnd) {
  block->WaitNet(1, false);
  // One second is well short of the limit, so the dimming that follows comes from the immediate
  // wait alone.
  StepSeconds(1, 0.1f);
  block->WaitNet(2, true);
  EXPECT_TRUE(Dimmed());
  block->CancelWait(2);
  StepFrames(1);
  EXPECT_TRUE(Dimmed());
  block->CancelWait(1);
  // A wait that begins in the frame the last one ended goes on from the old time.
  block->WaitNet(3, false);
  // No frame ran between the cancel and the new wait, so nothing has reset the time.
  StepFrames(1);
  EXPECT_TRUE(Dimmed());
}

TEST_F(NetworkBlockTest, WaitsBegunWithoutAStampGetDistinctOnes) {
  const int64_t first = block->WaitNet(true);
  const int64_t second = block->WaitNet(false);
  EXPECT_NE(first, second);
  block->CancelWait(first);
  EXPECT_TRUE(Shown());
  block->CancelWait(second);
  EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace brevink
