/*
 * Checks small parts of the map's widgets: the fill formulas and area counts, the timed random
 * changes of the rain, and a cost item that hides when it gets no data.
 */
#include <gtest/gtest.h>

#include "game/map/world/widgets/area_items.hpp"
#include "game/map/world/widgets/map_list_items.hpp"
#include "game/map/world/widgets/random_rain.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/particles.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

// A total of 0 gives a fill of 0 instead of a division, and a missing area counts as 0 of 0. In
// the ordinary case 1 of 4 gives 0.25.
TEST(MapWidgetFormulaTest, FillsNeverDivideByZero) {
  EXPECT_EQ(MapResourceStateItem::RemainingFill(3, 0), 0);
  EXPECT_FLOAT_EQ(MapResourceStateItem::RemainingFill(1, 4), 0.25f);
  EXPECT_EQ(AreaProfitCountDownShow::CountDownFill(10, 0, 0), 0);
  EXPECT_FLOAT_EQ(AreaProfitCountDownShow::CountDownFill(30, 10, 60), 2.0f / 3.0f);
  EXPECT_EQ(AreaProfitCountDownShow::GetAreaCurCount(nullptr), 0);
  EXPECT_EQ(AreaProfitCountDownShow::GetAreaMaxCount(nullptr), 0);
}

using MapWidgetsTest = EngineFixture;

TEST_F(MapWidgetsTest, TheRainFirstChangesAfterFiveSecondsAndStaysBelowItsMaximum) {
  auto object = engine.CreateObject("rain");
  auto rain = object->AddComponent<RandomRain>();
  rain->_ps = object->AddComponent<ParticleSystem>();
  // The value -1 marks the rate as untouched: it must survive 4.9 s, and any rate of 0 or more at
  // 5.2 s proves that the change came.
  rain->_ps->SetEmissionRate(-1);
  StepSeconds(4.9f, 0.1f);
  EXPECT_EQ(rain->_ps->EmissionRate(), -1);
  StepSeconds(0.3f, 0.1f);
  EXPECT_GE(rain->_ps->EmissionRate(), 0);
  // The rate is random, so many draws are made to test that it stays below 300.
  for (int i = 0; i < 200; ++i) {
    rain->ChangeRain();
    EXPECT_LT(rain->_ps->EmissionRate(), 300);
  }
  EXPECT_GE(rain->_change_state_cd, 0);
}

TEST_F(MapWidgetsTest, ACostItemWithoutDataHides) {
  auto item = engine.CreateObject("cost")->AddComponent<BuildingLevelUpCostItem>();
  item->Setup(nullptr);
  EXPECT_FALSE(item->Object().ActiveSelf());
}

}  // namespace
}  // namespace brevink
