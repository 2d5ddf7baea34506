/*
 * Writes and loads the tables, then creates the four managers and stores their handles in the
 * fixture. A derived test calls this from its own constructor, when the base fixture has already
 * built the player scene.
 */
#include "game/server/replies/progression_reply_fixture.hpp"

#include <string>

#include "game/progression/kill_reward_manager.hpp"
#include "game/progression/menpai_building_manager.hpp"
#include "game/progression/shenbao_manager.hpp"
#include "game/progression/time_reward_manager.hpp"
#include "game/tables/items/economy_tables.hpp"
#include "game/tables/quests/quest_group_table.hpp"
#include "game/tables/quests/quest_header.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "support/fill.hpp"

namespace brevink {

void ProgressionReplyFixture::AddProgressionManagers(std::string_view more_treasures) {
  WriteTable("ShenBao.csv",
             "id,name,lvup_tip,cost,exp,desc,effect_desc,effect_data_base,effect_data_add,use_type\n"
             "1,Statue,,,100|300|600,,,15,5,0\n" +
                 std::string(more_treasures));
  // The quest row is appended straight to the header text, so kQuestHeader has to end with its own
  // line break.
  WriteTable("Quest.csv", std::string(kQuestHeader) + "21,1,Road,,,,1,,,,,5,0,,,,,,,,0\n");
  WriteTable("QuestGroup.csv", "id,sub_ids,name\n");
  EXPECT_TRUE(LoadTable<GlobalShenBaoTable>("ShenBao.csv"));
  EXPECT_TRUE(LoadTable<GlobalQuest>("Quest.csv"));
  EXPECT_TRUE(LoadTable<GlobalQuestGroupTable>("QuestGroup.csv"));
  // The managers are added after the tables are loaded, so the rows are already there from their
  // first frame on.
  treasures = AddFilled<ShenBaoManager>(*engine.CreateObject("treasures"));
  kills = engine.CreateObject("kills")->AddComponent<KillRewardManager>();
  sect = engine.CreateObject("sect")->AddComponent<MenPaiBuildingManager>();
  areas = engine.CreateObject("areas")->AddComponent<TimeRewardManager>();
}

}  // namespace brevink
