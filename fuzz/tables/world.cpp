// The tables fuzzer's walks over the tables of the world and its progress: error codes, quests and
// stories, dungeons and map places, fast travel, reputation, achievements and the calendar.
#include <cstdint>

#include "game/tables/error_code_table.hpp"
#include "game/tables/map/dungeon_tables.hpp"
#include "game/tables/map/map_place_tables.hpp"
#include "game/tables/map/quick_transport_tables.hpp"
#include "game/tables/progression/achievement_table.hpp"
#include "game/tables/progression/calendar_tables.hpp"
#include "game/tables/progression/shengwang_table.hpp"
#include "game/tables/quests/quest_group_table.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "game/tables/quests/story_tables.hpp"
#include "tables/table_walks.hpp"

namespace brevink::fuzz {
namespace {

void Walk(GlobalErrorCodeTable& table) {
  // Every key comes with a text to fall back on, the extremes of int32_t included.
  for (int32_t probe : kKeys) Try([&] { table.GetMessage(probe, "default"); });
}

void Walk(GlobalQuest& table) {
  ForRows<GlobalQuest>([](QuestDataStatic& row) {
    Try([&] { row.Award(); });
    Try([&] { row.ValidTrack(); });
    Try([&] { row.InprogressTrack(); });
    Try([&] { row.FullProgressTrack(); });
    Try([&] { row.ValidStory(); });
    Try([&] { row.InprogressStory(); });
    Try([&] { row.FullProgressStory(); });
    // Eight state numbers from -1 to 6 go to four functions, which makes 32 calls a row.
    // QuestStateShowOrder is static and looks only at the state, so it gives nothing new from row
    // to row.
    for (int32_t state = -1; state <= 6; ++state) {
      Try([&] { row.GetStatefulStory(As<eQuestState>(state)); });
      Try([&] { row.GetStatefulTrack(As<eQuestState>(state)); });
      Try([&] { row.GetStatefulDescription(As<eQuestState>(state)); });
      Try([&] { GlobalQuest::QuestStateShowOrder(As<eQuestState>(state)); });
    }
    Try([&] { row.StateAffectedMapAssetIds(); });
    Try([&] { row.GetKillEnemyList(); });
    Try([&] { row.GetDetailTypeName(); });
    Try([&] { GlobalQuest::IsKillEnemyType(row.quest_type); });
    Try([&] {
      // The story array can itself be empty, which is a different case from an empty entry inside
      // it, so it is tested before it is dereferenced. The return leaves only this lambda; the
      // walk goes on with the next row.
      QuestStoryArray stories = row.ValidStory();
      if (!stories) return;
      for (const Ref<QuestStatefulStoryData>& story : *stories) {
        if (story) story->IsTrackContainsCurrentMapAssetId();
      }
    });
  });
  Try([&] { table.GetAllQuests(); });
}

void Walk(GlobalTalkTable& table) {
  // Looks each text up by the key stored in its own row; the call after the loop uses a key chosen
  // to be absent.
  ForRows<GlobalTalkTable>([](TalkDataStatic& row) { Try([&] { GlobalTalkTable::Instance().GetText(row.key); }); });
  Try([&] { table.GetText("missing"); });
}

void Walk(GlobalShengWangTable& table) {
  ForRows<GlobalShengWangTable>([](ShengWangDataStatic& row) {
    Try([&] { row.Lv(); });
    Try([&] { row.Reward(); });
    // Fetched inside the row lambda because that lambda must stay free of captures to become the
    // function pointer ForRows wants. The lambdas within it may capture, so they use this
    // reference.
    GlobalShengWangTable& sw = GlobalShengWangTable::Instance();
    // The row's own id is held fixed while the value moves over the probes, so every level
    // boundary search starts from an id the table knows. Unknown ids follow after the row loop.
    for (int32_t probe : kProbes) {
      Try([&] { sw.GetlvByValue(row.id, probe); });
      Try([&] {
        // The bounds are out parameters. They are declared anew for each call, so one that leaves
        // them unset gives 0 and 0 and not the result of the probe before.
        int32_t lower = 0, upper = 0;
        sw.GetBelongInterval(row.id, probe, lower, upper);
      });
      Try([&] { sw.GetRewardByValue(row.id, probe); });
    }
    Try([&] {
      int32_t lower = 0, upper = 0;
      sw.GetLastInterval(row.id, lower, upper);
    });
    Try([&] { sw.GetZhenYingIdByVillageId(row.village_id); });
  });
  // Here the id and the value are the same number and come from kKeys, so the id need not belong
  // to a row.
  for (int32_t probe : kKeys) {
    Try([&] { table.GetlvByValue(probe, probe); });
    Try([&] { table.GetZhenYingIdByVillageId(probe); });
  }
}

void Walk(GlobalOfficialHolidayTable& table) {
  ForRows<GlobalOfficialHolidayTable>([](OfficialHolidayDataStatic& row) {
    Try([&] { row.Begin(); });
    Try([&] { row.End(); });
  });
  Try([&] { table.IsHoliday(DateTime(2024, 10, 1, 12)); });
  // A default DateTime stands beside the fixed one, so the comparison with the rows' begin and end
  // is also made with a moment nobody chose.
  Try([&] { table.IsHoliday(DateTime()); });
}

void Walk(GlobalFuBenTable& table) {
  ForRows<GlobalFuBenTable>(
      [](FuBenDataStatic& row) { Try([&] { GlobalFuBenTable::Instance().GetDataByFuBenId(row.fuben_id); }); });
  // The row loop asks for ids taken from the rows, and this one for ids that may be in none of
  // them.
  for (int32_t probe : kKeys) Try([&] { table.GetDataByFuBenId(probe); });
}

void Walk(GlobalMapObstacleTable&) {
  ForRows<GlobalMapObstacleTable>([](MapObstacleDataStatic& row) { Try([&] { row.UnlockItem(); }); });
}

void Walk(GlobalStoryTable&) {}

void Walk(GlobalAchievementTable& table) {
  ForRows<GlobalAchievementTable>([](AchievementDataStatic& row) {
    Try([&] { row.Data(); });
    Try([&] { row.Award(); });
  });
  // Five numbers from -1 to 3 are cast to the show type without a range check, so GetAll also has
  // to answer for a type outside the enumeration.
  for (int32_t probe = -1; probe <= 3; ++probe) Try([&] { table.GetAll(As<eAchieveShowType>(probe)); });
}

void Walk(GlobalQuestGroupTable& table) {
  ForRows<GlobalQuestGroupTable>([](QuestGroupDataStatic& row) { Try([&] { row.SubIds(); }); });
  // Visits the rows of GlobalQuest, not of this table, to ask which group each quest belongs to.
  // It depends on that table being filled: with no quests there are no calls here, and only the
  // probes below remain.
  ForRows<GlobalQuest>(
      [](QuestDataStatic& row) { Try([&] { GlobalQuestGroupTable::Instance().FindBelongGroup(row.id); }); });
  for (int32_t probe : kKeys) Try([&] { table.FindBelongGroup(probe); });
}

void Walk(GlobalLianGongDianTable& table) {
  ForRows<GlobalLianGongDianTable>([](LianGongDianDataStatic& row) {
    Try([&] { row.Cost(); });
    Try([&] { row.ChestIds(); });
  });
  // Asks the same chest id both ways, once whether it exists and once which row owns it, so both
  // searches see the same keys.
  for (int32_t probe : kKeys) {
    Try([&] { table.ContainsChestId(probe); });
    Try([&] { table.FindLianGongDianByChestId(probe); });
  }
}

void Walk(GlobalTriggerAssetTable& table) {
  Try([&] { table.GetAllAsset(); });
}

void Walk(GlobalHuanQingMiJingTable& table) {
  ForRows<GlobalHuanQingMiJingTable>([](HuanQingMiJingLevelDataStatic& row) { Try([&] { row.Attr(); }); });
  // Called after the rows' attributes have been read, and once only, since the highest level is a
  // property of the whole table.
  Try([&] { table.MaxLevel(); });
  Try([&] { table.GetAllLevels(); });
}

void Walk(GlobalMapAreaTipTable& table) {
  ForRows<GlobalMapAreaTipTable>([](MapAreaTipDataStatic& row) { Try([&] { row.AssetIds(); }); });
  Try([&] { table.GetAllTips(); });
}

void Walk(GlobalActivityTable& table) {
  ForRows<GlobalActivityTable>([](ActivityDataStatic& row) {
    Try([&] { row.Begin(); });
    Try([&] { row.End(); });
    Try([&] { row.ShopEnd(); });
  });
  // Two moments are enough to run the filter over all the rows: a fixed one and a default
  // DateTime.
  Try([&] { table.GetValidActivities(DateTime(2024, 10, 1, 12)); });
  Try([&] { table.GetValidActivities(DateTime()); });
}

void Walk(GlobalMenPaiQuickTransportTable& table) {
  ForRows<GlobalMenPaiQuickTransportTable>([](MenPaiQuickTransportDataStatic& row) { Try([&] { row.QuestIds(); }); });
  Try([&] { table.GetAll(); });
}

void Walk(GlobalVillageQuickTransportTable& table) {
  // Only the whole list is asked for; there is no getter to call on the rows, so there is no row
  // loop.
  Try([&] { table.GetAll(); });
}

void Walk(GlobalMiJingQuickTransportTable& table) {
  Try([&] { table.GetAll(); });
}

}  // namespace

// The array is static because the span refers to it after the function returns. A new world table
// needs a Walk overload above and a line here; without the line its walk is left out of the run.
std::span<const TableEntry> WorldTableEntries() {
  static constexpr TableEntry kEntries[] = {
      EntryOf<GlobalErrorCodeTable, Walk>(),
      EntryOf<GlobalQuest, Walk>(),
      EntryOf<GlobalTalkTable, Walk>(),
      EntryOf<GlobalShengWangTable, Walk>(),
      EntryOf<GlobalOfficialHolidayTable, Walk>(),
      EntryOf<GlobalFuBenTable, Walk>(),
      EntryOf<GlobalMapObstacleTable, Walk>(),
      EntryOf<GlobalStoryTable, Walk>(),
      EntryOf<GlobalAchievementTable, Walk>(),
      EntryOf<GlobalQuestGroupTable, Walk>(),
      EntryOf<GlobalLianGongDianTable, Walk>(),
      EntryOf<GlobalTriggerAssetTable, Walk>(),
      EntryOf<GlobalHuanQingMiJingTable, Walk>(),
      EntryOf<GlobalMapAreaTipTable, Walk>(),
      EntryOf<GlobalActivityTable, Walk>(),
      EntryOf<GlobalMenPaiQuickTransportTable, Walk>(),
      EntryOf<GlobalVillageQuickTransportTable, Walk>(),
      EntryOf<GlobalMiJingQuickTransportTable, Walk>(),
  };
  return kEntries;
}

}  // namespace brevink::fuzz
