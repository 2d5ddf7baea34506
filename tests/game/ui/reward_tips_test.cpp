/*
 * Tests the reward toasts and the spirit-stone tip by stepping the engine's time and reading
 * position, alpha and text. The fixture builds a toast prototype, from which MapRewardManager
 * makes the toasts it shows. New toasts go to the front of Rewards(), so index 0 is the newest,
 * and they push the older ones up. A toast leaves that list while it is still fading, before its
 * object is destroyed.
 */
#include "game/ui/reward_tips.hpp"

#include <gtest/gtest.h>

#include "game/core/global_things.hpp"
#include "game/core/sound_manager.hpp"
#include "game/core/utils.hpp"
#include "game/items/faqi.hpp"
#include "game/items/item_base.hpp"
#include "platform/script/script_host.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/panel.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class RewardTipsTest : public EngineFixture {
 protected:
  RewardTipsTest() {
    engine.CreateObject("utils")->AddComponent<Utils>();
    engine.Service<SingleInstances>().Cache(art);
    auto holder = engine.CreateObject("rewards");
    manager = holder->AddComponent<MapRewardManager>();
    auto parent = engine.CreateObject("toasts", &holder->Transform());
    // The text toast test looks for this layer on the toast, which has to take it over from its
    // parent.
    parent->SetLayer(5);
    manager->_map_reward_p = HandleTo(&parent->Transform());

    GameObject& toast = engine.CreatePrototype("toast");
    toast.AddComponent<Panel>()->SetAlpha(0);
    auto tip = toast.AddComponent<GetRewardTip>();
    tip->_get_type = engine.CreatePrototype("kind", &toast.Transform()).AddComponent<Label>();
    tip->_name = engine.CreatePrototype("name", &toast.Transform()).AddComponent<Label>();
    tip->_icon = engine.CreatePrototype("icon", &toast.Transform()).AddComponent<TextureWidget>();
    tip->_icon_bg = engine.CreatePrototype("icon bg", &toast.Transform()).AddComponent<TextureWidget>();
    // The type icon is shown and hidden through its parent, so it needs one apart from the toast's
    // root; otherwise hiding the icon would hide the whole toast.
    auto type_parent = &engine.CreatePrototype("type", &toast.Transform());
    tip->_equip_type_icon =
        engine.CreatePrototype("type icon", &type_parent->Transform()).AddComponent<TextureWidget>();
    manager->_map_reward_obj = toast.Self();
  }

  float Y(const Handle<GetRewardTip>& toast) const { return toast->GetTransform().LocalPosition().y; }

  // Member initialisers run before the constructor body, which already needs this object for the
  // cache.
  Handle<GlobalThings> art = engine.CreateObject("GlobalThings")->AddComponent<GlobalThings>();
  Handle<MapRewardManager> manager;
};

TEST_F(RewardTipsTest, TextToastRisesHoldsFadesAndGoes) {
  auto icon = MakeRef<Texture>();
  // With a delay of 0.5 s, nothing is listed at 0.4 s and the toast is there at 0.6 s. The times
  // noted further down count from its appearance, not from this call.
  manager->ShowReward(icon, color::Red, "Reputation 30", "gained", 0.5f);
  StepSeconds(0.4f);
  EXPECT_TRUE(manager->Rewards().empty());
  StepSeconds(0.2f);
  ASSERT_EQ(manager->Rewards().size(), 1u);
  Handle<GetRewardTip> toast = manager->Rewards()[0];
  Handle<GameObject> toast_object = toast->Object().Self();
  EXPECT_EQ(toast->Object().Layer(), 5);
  EXPECT_EQ(toast->_name->Text(), "Reputation 30");
  EXPECT_EQ(toast->_get_type->Text(), "gained");
  EXPECT_EQ(toast->_icon->Picture(), icon);
  EXPECT_EQ(toast->_icon_bg->GetColor(), color::Red);
  EXPECT_FALSE(toast->_equip_type_icon->GetTransform().Parent()->Object().ActiveSelf());

  StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(Y(toast), 120);
  EXPECT_FLOAT_EQ(toast->GetComponent<Panel>()->Alpha(), 1);
  StepSeconds(1.8f);  // about 2.3 s after the set-up: still listed
  EXPECT_EQ(manager->Rewards().size(), 1u);
  StepSeconds(0.4f);  // 2.5 s: out of the list, fading
  EXPECT_TRUE(manager->Rewards().empty());
  EXPECT_TRUE(toast);
  StepSeconds(0.4f);  // 3 s: the whole toast is gone, not only its component
  EXPECT_FALSE(toast_object);
}

TEST_F(RewardTipsTest, ItemToastPlaysItsSoundButStaminaGetsNeither) {
  auto sound = engine.CreateObject("sound")->AddComponent<SoundManager>();
  // Set to zero so that a start delay cannot be the reason for the empty sound list after the
  // stamina item.
  sound->_start_delay = 0;
  manager->ShowReward(MakeRef<ItemBase>(eItemType::TiLi, 1, 0, 5), 0);
  EXPECT_TRUE(manager->Rewards().empty());
  EXPECT_TRUE(sound->_sametime_sound_list.empty());

  manager->ShowReward(MakeRef<ItemBase>(eItemType::FaQiUp, 1, 3, 2), 0);
  // With a delay of 0 the toast is listed within the call itself, without a frame step.
  EXPECT_EQ(manager->Rewards().size(), 1u);
  EXPECT_EQ(sound->_sametime_sound_list, std::vector<std::string>{"GetItem"});
}

TEST_F(RewardTipsTest, ItemToastNamesTheToolsKindAndCountsOtherItems) {
  // Separate textures, so that the later comparison with index 0 proves which picture was chosen
  // for the sword.
  for (int i = 0; i < 10; ++i) art->_equip_type_texes.push_back(MakeRef<Texture>(1, 1));
  engine.CreateObject("sound")->AddComponent<SoundManager>();

  // No localisation table: every text is its key.
  auto stones = MakeRef<ItemBase>(eItemType::LingShi, 1, 0, 30);
  manager->ShowReward(stones, 0);
  Handle<GetRewardTip> toast = manager->Rewards()[0];
  EXPECT_EQ(toast->_name->Text(), "ui_lingshix30");
  EXPECT_EQ(toast->_get_type->Text(), "ui_get_item_type");
  EXPECT_EQ(toast->_icon_bg->GetColor(), stones->GetBgColor());
  EXPECT_FALSE(toast->_equip_type_icon->GetTransform().Parent()->Object().ActiveSelf());

  // The 2 after the first nullptr is the forging level, which decides the colour of the type icon
  // checked below.
  auto sword = MakeRef<FaQi>(eItemType::Jian, 1, 1, 1, eItemQuality::Star0, nullptr, 2, false, -1, nullptr, 0);
  manager->ShowReward(sword, 0);
  // Fetched again because the sword's toast went in front of the one for the stones.
  toast = manager->Rewards()[0];
  EXPECT_EQ(toast->_get_type->Text(), "ui_get_equip_type");
  EXPECT_TRUE(toast->_equip_type_icon->GetTransform().Parent()->Object().ActiveSelf());
  EXPECT_EQ(toast->_equip_type_icon->Picture(), art->_equip_type_texes[0]);
  EXPECT_EQ(toast->_equip_type_icon->GetColor(), Color(1, 200 / 255.0f, 128 / 255.0f));  // forging level 2
}

TEST_F(RewardTipsTest, AScriptShowsBothToastFormsByOneName) {
  engine.CreateObject("sound")->AddComponent<SoundManager>();
  ScriptHost& host = engine.Service<ScriptHost>();
  host.SetGlobal("rewards", manager);
  host.SetGlobal("stones", MakeRef<ItemBase>(eItemType::LingShi, 1, 0, 30));
  // Both forms share one script name and are told apart by their arguments: a picture, a colour,
  // two texts and a delay, or an item and a delay. The picture may be nil, and the colour table
  // leaves out alpha.
  host.Run(R"(rewards:ShowReward(nil, {r = 1, g = 0, b = 0}, "Reputation 30", "gained", 0)
              rewards:ShowReward(stones, 0))",
           "probe");
  ASSERT_EQ(manager->Rewards().size(), 2u);
  EXPECT_EQ(manager->Rewards()[1]->_name->Text(), "Reputation 30");
  EXPECT_EQ(manager->Rewards()[1]->_get_type->Text(), "gained");
  EXPECT_EQ(manager->Rewards()[0]->_name->Text(), "ui_lingshix30");
}

TEST_F(RewardTipsTest, NewerToastsPushTheOlderOnesUp) {
  // Delays of 0, 0.1 and 0.2 s fix the order of arrival. A toast rises 120 for itself and 120 more
  // for each newer one, so the oldest, in state 2, ends at 3 x 120 = 360.
  for (int i = 0; i < 3; ++i) manager->ShowReward(nullptr, color::White, "toast", "kind", 0.1f * i);
  StepSeconds(1.0f);
  const auto& toasts = manager->Rewards();
  ASSERT_EQ(toasts.size(), 3u);
  EXPECT_EQ(toasts[0]->_small_state, 0);
  EXPECT_EQ(toasts[2]->_small_state, 2);
  EXPECT_FLOAT_EQ(Y(toasts[0]), 120);
  EXPECT_FLOAT_EQ(Y(toasts[1]), 240);
  EXPECT_FLOAT_EQ(Y(toasts[2]), 360);
}

TEST_F(RewardTipsTest, RemovedToastIsForgottenAndRemovingAStrangerChangesNothing) {
  manager->ShowReward(nullptr, color::White, "toast", "kind", 0);
  StepFrames(1);
  ASSERT_EQ(manager->Rewards().size(), 1u);
  // An empty handle matches no listed toast, so the list must stay as it is.
  manager->RemoveReward(Handle<GetRewardTip>());
  EXPECT_EQ(manager->Rewards().size(), 1u);
  manager->RemoveReward(manager->Rewards()[0]);
  EXPECT_TRUE(manager->Rewards().empty());
}

TEST_F(RewardTipsTest, SpiritStoneTipShowsTheGainRisesAndFades) {
  auto object = engine.CreateObject("ling shi");
  object->AddComponent<Panel>();
  auto tip = object->AddComponent<GetLingShiTip>();
  tip->_count = engine.CreateObject("count", &object->Transform())->AddComponent<Label>();
  tip->SetUp(25);
  EXPECT_EQ(tip->_count->Text(), "+25");
  StepSeconds(0.4f);
  const float y = object->Transform().LocalPosition().y;
  // The height reached is not pinned to one value: a whole number from 20 to 49 is accepted, and
  // the floor check rejects fractions.
  EXPECT_GE(y, 20);
  EXPECT_LE(y, 49);
  EXPECT_EQ(y, std::floor(y));
  StepSeconds(0.5f);
  // About 0.9 s after the set-up the tip's whole object is destroyed, and its handle then tests
  // false.
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace brevink
