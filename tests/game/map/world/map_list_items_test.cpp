// The notice board's quest rows on the world map: the kind of a quest, the icon of the first enemy it kills,
// the count of what it hands in, and what a click opens.
#include "game/map/world/widgets/map_list_items.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "game/battle/enemy_group_define.hpp"
#include "game/core/localization_service.hpp"
#include "game/items/mat.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/quests/quest_data.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/tables/quests/quest_header.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "game/ui/items/item_fixture.hpp"
#include "game/ui/progression/progression_fixture.hpp"
#include "platform/engine/quaternion.hpp"
#include "platform/engine/texture.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {
namespace {

// The kind is UTF-8 text, where one Chinese character takes three bytes, so taking the first two
// bytes would cut a character in half. The nine-byte name has to yield bytes 0 to 2 and bytes 3 to
// 5 as its two parts.
TEST(NoticeBoardTest, TheKindSplitsIntoItsFirstTwoCharactersNotBytes) {
  struct Case {
    std::string name, first, second;
  };
  // Besides the full name, the cases cover one character (second part empty), an empty name (both
  // parts empty) and plain ASCII, where a character is one byte: "Hunt" gives "H" and "u".
  for (const Case& c : {Case{"\xE6\x82\xAC\xE8\xB5\x8F\xE4\xBB\xBB", "\xE6\x82\xAC", "\xE8\xB5\x8F"},
                        Case{"\xE6\x82\xAC", "\xE6\x82\xAC", ""}, Case{"", "", ""}, Case{"Hunt", "H", "u"}}) {
    EXPECT_EQ(BuGaoItem::KindCharacters(c.name), std::make_pair(c.first, c.second)) << c.name;
  }
}

/// Quests 1 (kill enemy 40001), 2 (hand in five spirit stones) and 3 (an errand), held by the quest
/// manager in one group; a village whose state object holds dungeon group 40001 with its icon.
class NoticeBoardItemTest : public ProgressionFixture {
 protected:
  // The eighth column holds the enemy to kill: 40001 for quest 1, which the village below has, and
  // 40099 for quest 4, which no group here carries. Quest 4 therefore exercises the lookup that
  // finds nothing.
  NoticeBoardItemTest() {
    WriteTable("Quest.csv", std::string(kQuestHeader) +
                                "1,0,Wolves,,,,0,40001,,,,1,0,,,,,,,,0\n"
                                "2,0,Stones,,,,0,,,,,4,0,,,,,,,,0\n"
                                "3,0,Errand,,,,0,,,,,5,0,,,,,,,,0\n"
                                "4,0,Ghosts,,,,0,40099,,,,2,0,,,,,,,,0\n");
    EXPECT_TRUE(LoadTable<GlobalQuest>("Quest.csv"));
    quests = engine.CreateObject("quests")->AddComponent<QuestDataManager>();
    group = MakeRef<QuestGroupData>();
    group->_id = 1;
    // The table supplies the fixed rows, and these objects the player's progress on them. They are
    // pushed in id order, so index 1 is quest 2 and index 2 is quest 3; the tests reach into the
    // list by that rule.
    for (int32_t id : {1, 2, 3, 4}) {
      auto quest = MakeRef<QuestData>();
      quest->_id = id;
      quest->_state = eQuestState::InProgress;
      group->_sub_quests.push_back(quest);
    }
    group->_sub_quests[1]->_type = eQuestType::SubmitItem;
    // The last argument is the amount asked for, which the row later shows as the 5 in "0/5".
    group->_sub_quests[1]->_submit_items = {MakeRef<Mat>(eItemType::LingShi, 1, 1, 5)};
    quests->_quest_groups = {group};

    // The enemy group hangs in a chain of map, village, state and sub-assets. Its id must equal
    // the one in quest 1's row, or the notice would have no icon to show.
    auto map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
    engine.CreateObject("enemies")->AddComponent<EnemyManager>();
    auto village = engine.CreateObject("village")->AddComponent<VillageDefine>();
    auto state = engine.CreateObject("state", &village->GetTransform())->AddComponent<VillageState>();
    village->_states = {state};
    auto wolves = engine.CreateObject("wolves", &state->GetTransform())->AddComponent<EnemyGroupDefine>();
    wolves->_uni_id = 40001;
    wolves->_is_fuben = true;
    wolves->_icon = wolf_icon;
    state->_sub_assets = {wolves};
    map->_map_villages = {village};

    item = AddFilled<BuGaoItem>(*engine.CreateObject("notice"));
    // The assertions read the active flag of each widget's parent, so the three widgets need
    // separate parents; with a shared one, showing one section would also make another look shown.
    for (Component* widget :
         std::initializer_list<Component*>{&*item->_state, &*item->_kill_enemy_icon, &*item->_submit_item_icon}) {
      GiveOwnParent(engine, *widget);
    }
  }

  // Looks at the direct parent, since a section is shown or hidden as a whole and the widget's own
  // flag would not tell. The widget must have a parent, which the constructor sees to.
  static bool ParentShown(const Component& widget) { return widget.GetTransform().Parent()->Object().ActiveSelf(); }

  // Default member initializers run before the constructor body, so the texture already exists
  // when the body hands it to the enemy group.
  Ref<Texture> wolf_icon = MakeRef<Texture>(2, 2);
  Handle<QuestDataManager> quests;
  Ref<QuestGroupData> group;
  Handle<BuGaoItem> item;
};

TEST_F(NoticeBoardItemTest, AKillQuestShowsItsFirstEnemysIconAndNoCount) {
  item->Setup(1);
  EXPECT_TRUE(ParentShown(*item->_kill_enemy_icon));
  EXPECT_EQ(item->_kill_enemy_icon->Picture(), wolf_icon);
  EXPECT_FALSE(ParentShown(*item->_submit_item_icon));
  EXPECT_EQ(item->_state->Text(), LocalizationService::Get("ui_quest_actived"));
  EXPECT_FALSE(item->_complete_sign->ActiveSelf());
  // The row may hang tilted by up to ten degrees either way. A turn of -4 degrees can read as 356,
  // hence the second range; the extra 0.001 absorbs rounding.
  const float tilt = EulerAngles(item->GetTransform().LocalRotation()).z;
  EXPECT_TRUE(tilt <= 10.001f || tilt >= 349.999f) << tilt;

  item->Setup(4);  // no such enemy on the map: the section shows without a picture
  EXPECT_TRUE(ParentShown(*item->_kill_enemy_icon));
  EXPECT_EQ(item->_kill_enemy_icon->Picture(), nullptr);
}

// The count text is what the bag holds over what the quest asks for. Once the quest is completed
// the text becomes empty and the completion sign takes over.
TEST_F(NoticeBoardItemTest, AHandInQuestCountsTheBagUntilItIsCompleted) {
  item->Setup(2);
  EXPECT_TRUE(ParentShown(*item->_submit_item_icon));
  EXPECT_FALSE(ParentShown(*item->_kill_enemy_icon));
  EXPECT_EQ(item->_submit_item_count->Text(), "0/5");  // the test's bag is empty

  // This is the same quest object the manager holds, so RefreshState alone has to pick up the
  // change, without another Setup.
  group->_sub_quests[1]->_state = eQuestState::Completed;
  item->RefreshState();
  EXPECT_EQ(item->_submit_item_count->Text(), "");
  EXPECT_TRUE(item->_complete_sign->ActiveSelf());
  EXPECT_EQ(item->_state->GetColor(), Color(250 / 255.0f, 250 / 255.0f, 250 / 255.0f, 1));
}

TEST_F(NoticeBoardItemTest, AnotherKindShowsNeitherIconAndAnUnknownQuestHidesTheState) {
  item->Setup(3);
  EXPECT_FALSE(ParentShown(*item->_kill_enemy_icon));
  EXPECT_FALSE(ParentShown(*item->_submit_item_icon));
  EXPECT_TRUE(ParentShown(*item->_state));
  // Quest 99 is in no group. The item is reused on purpose: the state section was just shown for
  // quest 3, so Setup has to hide it again rather than leave it as it was.
  item->Setup(99);
  EXPECT_FALSE(ParentShown(*item->_state));
  item->OnClicked();  // nothing to open
  EXPECT_TRUE(Dialogs().empty());
}

TEST_F(NoticeBoardItemTest, AClickOpensTheQuestUnlessItIsCompleted) {
  item->Setup(3);
  item->OnClicked();
  EXPECT_EQ(Dialogs(), (std::vector<std::string>{"SingleQuestDlg.ShowUp(ref, ref)"}));
  // Without clearing, the dialog from the first click would still be recorded and the check for an
  // empty list below would fail.
  DialogRecorder::Current().Clear();
  // Index 2 is quest 3, the one on display. No refresh follows, so the click itself has to read
  // the current state; it then answers with a tip instead of the dialog.
  group->_sub_quests[2]->_state = eQuestState::Completed;
  item->OnClicked();
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_EQ(Tips(), (std::vector<std::string>{LocalizationService::Get("tip_quest_completed")}));
}

}  // namespace
}  // namespace brevink
