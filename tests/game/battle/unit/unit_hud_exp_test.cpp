// The HUD's experience gain: the level label steps up and the experience bar beside it is fed the
// value as it fills.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/battle/hud/unit_hud_info_control.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/widgets/label.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

/// Stands for the experience bar that a HUD template puts beside the HUD.
class ExpBarRecorder final : public Component {
 public:
  static void Describe(Type<ExpBarRecorder>& type) {
    type.Base<Component>().Method("OnExpValueChange", &ExpBarRecorder::OnExpValueChange);
  }
  void OnExpValueChange(float value) { values.push_back(value); }
  std::vector<float> values;
};
BREVINK_TYPE(ExpBarRecorder)

class UnitHudExpTest : public EngineFixture {};

TEST_F(UnitHudExpTest, AGainOverALevelFillsTheBarToFullThenFromEmptyToTheNewShare) {
  Handle<GameObject> object = engine.CreateObject("hud");
  auto hud = object->AddComponent<UnitHudInfoControl>();
  hud->_lv = engine.CreateObject("lv", &object->Transform())->AddComponent<Label>();
  auto bar = object->AddComponent<ExpBarRecorder>();

  // Level 3 at 80 % to level 4 at 20 %: 0.2 s up to 100, level 4, then 0.2 s from 0 up to 20.
  hud->ChangeExp(500, 3, 0.8f, 4, 0.2f, 0);
  StepSeconds(0.1f);
  EXPECT_EQ(hud->_lv->Text(), "");
  ASSERT_FALSE(bar->values.empty());
  EXPECT_GT(bar->values.back(), 80);
  EXPECT_LT(bar->values.back(), 100);
  StepSeconds(0.2f);
  EXPECT_EQ(hud->_lv->Text(), "4");
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(bar->values.back(), 20);
  const auto top = std::max_element(bar->values.begin(), bar->values.end());
  EXPECT_FLOAT_EQ(*top, 100);
  EXPECT_LT(*std::min_element(top, bar->values.end()), 20);
  EXPECT_EQ(log.Errors(), "");
}

}  // namespace
}  // namespace brevink
