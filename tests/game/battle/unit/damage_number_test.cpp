/*
 * Checks the floating battle numbers from their colour and size through their composed text to
 * their timed life, together with the cool-down text and the auto-cast switch of the skill button.
 * The look and cool-down checks call static functions and need no engine. The remaining tests run
 * on the engine fixture, because they step frames, create objects or read stored preferences.
 */
#include "game/battle/hud/damage_number.hpp"

#include <gtest/gtest.h>

#include "game/battle/hud/battle_skill_button_control.hpp"
#include "game/core/my_player_prefs.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/widgets/label.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

TEST(DamageNumberTest, ColourAndSizeFollowTheKindOfHit) {
  struct Case {
    eDamageShowType type;
    bool crit, kezhi, be_kezhi;
    std::string colour;
    float scale;
  };
  // Flags stand in the order crit, kezhi, be_kezhi. Healing ignores all three. For damage without
  // a crit, be_kezhi decides the colour even when kezhi is set too, while kezhi still enlarges the
  // text to 1.1. A crit with kezhi keeps the kezhi colour but grows to 1.8.
  const Case cases[] = {
      {eDamageShowType::Heal, true, true, true, "[00ff00]", 1},
      {eDamageShowType::GeneralTip, true, false, false, "", 1},
      {eDamageShowType::Damage, false, false, false, "[FAFAFA]", 1},
      {eDamageShowType::Damage, false, false, true, "[c8c8c8]", 1},
      {eDamageShowType::Damage, false, true, false, "[E480FF]", 1.1f},
      {eDamageShowType::Damage, false, true, true, "[c8c8c8]", 1.1f},
      {eDamageShowType::Damage, true, false, true, "[FF6622]", 1.6f},
      {eDamageShowType::Damage, true, true, false, "[E480FF]", 1.8f},
  };
  for (const Case& c : cases) {
    auto look = DamageShow::LookOf(c.type, c.crit, c.kezhi, c.be_kezhi);
    EXPECT_EQ(look.colour, c.colour);
    EXPECT_FLOAT_EQ(look.scale.x, c.scale);
    // Depth stays at 1 even where the text is enlarged.
    EXPECT_FLOAT_EQ(look.scale.z, 1);
  }
}

TEST(DamageNumberTest, CoolDownsShowWholeSecondsUpOrOneDecimal) {
  // 4.2 rounds up to 5 and an exact 1.0 stays a whole number; 0.42, below one second, gets the
  // decimal form.
  EXPECT_EQ(BattleSkillButtonControl::FormatCdString(4.2f), "5");
  EXPECT_EQ(BattleSkillButtonControl::FormatCdString(1.0f), "1");
  EXPECT_EQ(BattleSkillButtonControl::FormatCdString(0.42f), "0.4");
}

class DamageNumberLifeTest : public EngineFixture {};

TEST_F(DamageNumberLifeTest, TextCarriesPrefixColourNumberAndSuffix) {
  // A general tip has no colour tag and its zero is left out, yet the closing [ffffff] is still
  // appended.
  EXPECT_EQ(DamageShow::ComposeText(eDamageShowType::GeneralTip, 0, "miss", "", false, false, false), "miss[ffffff]");
  EXPECT_EQ(DamageShow::ComposeText(eDamageShowType::Heal, 1500, "+", "+", false, false, false),
            "+[00ff00]1500[ffffff]+");
  // The minus sign is dropped: -200 is shown as 200.
  EXPECT_EQ(DamageShow::ComposeText(eDamageShowType::Damage, -200, "", "", false, false, false), "[FAFAFA]200[ffffff]");
}

TEST_F(DamageNumberLifeTest, ALabelWaitsOutItsDelayThenShowsRisesAndIsDestroyed) {
  auto object = engine.CreateObject("number");
  auto text = engine.CreateObject("text", &object->Transform());
  auto show = object->AddComponent<DamageShow>();
  // The label sits on a child object, and it is this child that rises, so the position checks
  // below read the child's transform.
  show->_damage_value = text->AddComponent<Label>();
  show->Setup(eDamageShowType::Damage, 1234, eDamageType::AlwaysKeZhiTarget, "", "", 0.5f, false, false, false, false,
              "");
  EXPECT_EQ(show->_damage_value->Text(), "");
  // 0.4 s is still inside the 0.5 s delay; the next step brings the total to 0.6 s, just past it.
  StepSeconds(0.4f);
  EXPECT_EQ(show->_damage_value->Text(), "");
  EXPECT_EQ(text->Transform().LocalPosition(), Vector3(0.0f));  // still while delayed
  StepSeconds(0.2f);
  EXPECT_NE(show->_damage_value->Text().find("[FAFAFA]"), std::string::npos);
  EXPECT_GT(text->Transform().LocalPosition().y, 0);
  StepSeconds(1.0f);
  // A handle turns false once its object has been destroyed.
  EXPECT_FALSE(object);
}

class AutoCastSettingTest : public EngineFixture {};

TEST_F(AutoCastSettingTest, TogglingTwiceReturnsToAutoAndStoresZero) {
  MyPlayerPrefs::SetUid(7);
  auto button = engine.CreateObject("button")->AddComponent<BattleSkillButtonControl>();
  EXPECT_EQ(button->CommandState(), eBattleCommandState::Auto);
  button->OnClickAutoCast();
  EXPECT_EQ(BattleSkillButtonControl::LoadAutoCastAngerSkill(0), eBattleCommandState::Manual);
  button->OnClickAutoCast();
  // The fallback of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(MyPlayerPrefs::UserInstance().GetInt("auto_cast_anger_skill_0", -1), 0);
  // A stored number that names no usable command state loads as Auto.
  MyPlayerPrefs::UserInstance().SetInt("auto_cast_anger_skill_3", 9);
  EXPECT_EQ(BattleSkillButtonControl::LoadAutoCastAngerSkill(3), eBattleCommandState::Auto);
  MyPlayerPrefs::ClearUid();
}

}  // namespace
}  // namespace brevink
