// Table files with their getters. The input holds one or more table files, each after a line
// "== <file name>" (an unknown name is skipped), and may begin with the line "with sample", which fills
// every other table from the sample world. Each is parsed by its table's parser as the load step does,
// the after-load hooks run in load order, the character templates are built, and then every getter and
// look-up runs on every row that came out, with a few probing numbers as arguments.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_items.hpp"
#include "fuzz_tables.hpp"
#include "fuzz_target.hpp"
#include "game/items/faqi.hpp"
#include "game/items/fulu_property.hpp"
#include "game/items/mat.hpp"
#include "game/tables/error_code_table.hpp"
#include "game/tables/items/area_tables.hpp"
#include "game/tables/items/economy_tables.hpp"
#include "game/tables/items/faqi_tables.hpp"
#include "game/tables/items/fulu_tables.hpp"
#include "game/tables/items/material_tables.hpp"
#include "game/tables/map/dungeon_tables.hpp"
#include "game/tables/map/map_place_tables.hpp"
#include "game/tables/map/quick_transport_tables.hpp"
#include "game/tables/progression/achievement_table.hpp"
#include "game/tables/progression/calendar_tables.hpp"
#include "game/tables/progression/shengwang_table.hpp"
#include "game/tables/quests/quest_group_table.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "game/tables/quests/story_tables.hpp"
#include "game/tables/table_manager.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/danyao_table.hpp"
#include "game/tables/units/gongfa_kind_tables.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/lingshou_table.hpp"
#include "game/tables/units/table_links.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/tables/units/xinfa_table.hpp"
#include "game/units/gongfa_attr.hpp"
#include "game/units/linggen_data.hpp"
#include "game/units/xinfa_attr.hpp"
#include "platform/engine/game_object.hpp"

namespace brevink::fuzz {
namespace {

// Levels and counts for the getters; the level formulas walk every ten levels, so these stay in reach.
constexpr int32_t kProbes[] = {-1, 0, 1, 2, 3, 5, 9, 10, 11, 30, 31, 50, 51, 61, 100, 101, 1000};
// Keys for the look-ups, the extremes included.
constexpr int32_t kKeys[] = {std::numeric_limits<int32_t>::min(), -1, 0, 1, 2, 3, 5, 9, 10, 61, 100, 1000,
                             std::numeric_limits<int32_t>::max()};

template <class T>
using Access = TableAccess<T>;

template <class T>
void ForRows(void (*visit)(typename T::Row& row)) {
  for (const auto& [key, row] : Access<T>::Rows(T::Instance())) {
    if (row) visit(*row);
  }
}

template <class E>
E As(int32_t number) {
  return static_cast<E>(number);
}

// One look at each table: its own getters and look-ups, then those of every row.

void Walk(GlobalErrorCodeTable& table) {
  for (int32_t probe : kKeys) Try([&] { table.GetMessage(probe, "default"); });
}

void Walk(GlobalXinFaAttrTable&) {}

void WalkGongFaRow(GongFaDataStatic& row) {
  Try([&] { row.Attr(); });
  Try([&] { row.TeXiao(); });
  Try([&] { row.TeXiaoLL(); });
  Try([&] { row.Tag(); });
  Try([&] { row.Desc(); });
  Try([&] { row.JingTongType(); });
  Try([&] { row.TransformAttr(); });
  Try([&] { row.GetDesc(); });
  Try([&] {
    for (const Ref<GongFaAttr>& attr : row.TeXiao()) {
      if (attr) attr->GetValueStr(1, 10);
    }
  });
  Try([&] {
    for (const Ref<GongFaAttr>& attr : row.Attr()) {
      if (!attr) continue;
      for (int32_t probe : kProbes) attr->GetValue(probe);
    }
  });
  Try([&] {
    for (const Ref<GongFaTag>& tag : row.Tag()) {
      if (tag) tag->GetShowName();
    }
  });
  Try([&] { GlobalGongFaTable::GetWuXingRequire(row.require); });
}

void Walk(GlobalGongFaTable&) {
  ForRows<GlobalGongFaTable>(&WalkGongFaRow);
  for (int32_t probe : kKeys) {
    for (eItemType type : {eItemType::GongFa, eItemType::JueJi, eItemType::XinFa, eItemType::BeiDongJi}) {
      Try([&] { GlobalGongFaTable::SeekCommonData(type, probe); });
      Try([&] { GlobalGongFaTable::GetNameByType(type, probe); });
    }
  }
}

void Walk(GlobalEnemySkillTable&) { ForRows<GlobalEnemySkillTable>(&WalkGongFaRow); }
void Walk(GlobalJueJiTable&) { ForRows<GlobalJueJiTable>(&WalkGongFaRow); }

void Walk(GlobalXinFaTable&) {
  ForRows<GlobalXinFaTable>([](XinFaDataStatic& row) {
    Try([&] { row.Attr(); });
    Try([&] { row.TeXiaoLv(); });
    Try([&] {
      for (const Ref<XinFaAttr>& attr : row.Attr()) {
        if (!attr) continue;
        for (int32_t probe : kProbes) {
          attr->GetValue(probe);
          attr->GetValueStr(probe);
        }
      }
    });
  });
  for (int32_t probe : kKeys) Try([&] { GlobalXinFaTable::GetXinFaTypeById(probe); });
}

void Walk(GlobalFaQiTable& table) {
  ForRows<GlobalFaQiTable>([](FaQiDataStatic& row) {
    Try([&] { row.Value(); });
    Try([&] { row.ContainsProperty("1"); });
    Try([&] { row.ContainsProperty(""); });
  });
  for (int32_t probe : kKeys) {
    Try([&] { table.SeekData(101, probe); });
    Try([&] { table.SeekData(probe, probe); });
  }
}

void Walk(GlobalMatTable& table) {
  ForRows<GlobalMatTable>([](MatDataStatic& row) {
    Try([&] { row.V1AsInt(); });
    Try([&] { row.V2AsInt(); });
    Try([&] { row.V1AsItemConsumeType(); });
    Try([&] { row.V2AsDanFang(); });
    Try([&] { GlobalMatTable::Instance().SeekData(row.type, row.id); });
  });
  Try([&] { table.GetAll(); });
}

void Walk(GlobalMatUnitLvUpTable&) {
  ForRows<GlobalMatUnitLvUpTable>([](MatUnitLvUpDataStatic& row) {
    Try([&] { row.V1AsInt(); });
    Try([&] { row.V2AsInt(); });
  });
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
  ForRows<GlobalTalkTable>([](TalkDataStatic& row) { Try([&] { GlobalTalkTable::Instance().GetText(row.key); }); });
  Try([&] { table.GetText("missing"); });
}

void Walk(GlobalUnit& table) {
  ForRows<GlobalUnit>([](UnitDataStatic& row) {
    Try([&] { row.GetName(); });
    for (int32_t probe : kProbes) {
      Try([&] { row.GetFinalPath(probe); });
      Try([&] { row.GetFullIcon(probe); });
      Try([&] { row.GetHeadIcon(probe); });
      Try([&] { row.GetHeadTallIcon(probe); });
    }
    Try([&] { GlobalUnit::Instance().FindUnitIdByName(row.name); });
  });
  Try([&] { table.GetAllMapUnit(); });
  Try([&] { table.FindUnitIdByName("missing"); });
}

void Walk(GlobalZhenFa& table) {
  ForRows<GlobalZhenFa>([](ZhenFaDataStatic& row) { Try([&] { row.Slots(); }); });
  for (int32_t probe : kKeys) Try([&] { table.GetNameByType(probe); });
}

void Walk(GlobalBuildingTable& table) {
  ForRows<GlobalBuildingTable>([](BuildingDataStatic& row) {
    Try([&] { row.Produce(); });
    Try([&] { row.Cost(); });
    Try([&] { row.UnlockRecipt(); });
    Try([&] { row.CostValue(); });
    Try([&] { GlobalBuildingTable::Instance().SeekDataById(row.id); });
  });
  for (int32_t probe : kKeys) Try([&] { table.SeekData(probe, probe); });
}

void Walk(GlobalEnemyTable&) {
  ForRows<GlobalEnemyTable>([](EnemyDataStatic& row) {
    Try([&] { row.ExtraProperty(); });
    Try([&] { row.Skill(); });
    Try([&] { row.SkillCastSequence(); });
    Try([&] { row.GetFullIcon(); });
  });
  for (int32_t probe : kKeys) Try([&] { EnemyDataStatic::GetXiuWeiNameByLevel(probe); });
}

void Walk(GlobalFaQiPropertyTable& table) {
  Try([&] { table.GetAllQiWenProperty(); });
}

void Walk(GlobalStateTable& table) {
  for (int32_t probe : kKeys) Try([&] { table.GetName(As<eStateType>(probe)); });
}

void Walk(GlobalBenMingAttrTable&) {}

void Walk(GlobalBenMingTable& table) {
  ForRows<GlobalBenMingTable>([](BenMingDataStatic& row) {
    Try([&] {
      for (const Ref<BenMingAttrGroup>& group : row.AttrGroups()) {
        if (!group) continue;
        group->GetDescription();
        for (const Ref<BenMingAttr>& attr : group->_attrs) {
          if (!attr) continue;
          attr->GetValueStr(true);
          attr->GetValueStr(false);
          attr->GetDetail();
          attr->GetName(true);
          attr->GetName(false);
        }
        BenMingAttr::SumValue(&group->_attrs, eBenMingAttrType{});
      }
    });
    Try([&] { row.GetIcon(); });
  });
  Try([&] { table.GetEmpty(); });
  for (int32_t probe : kKeys) Try([&] { table.GetBenMingOrEmpty(probe); });
}

/// Builds the character templates with their own load step, then reads every one.
void WalkCharacters(Engine& engine) {
  GlobalCharacterTable& characters = GlobalCharacterTable::Instance();
  Handle<GlobalTableManager> runner = engine.CreateObject("tables")->AddComponent<GlobalTableManager>();
  RoutineHandle load = runner->StartRoutine(characters.Load());
  for (int frame = 0; frame < 10 && load.Running(); ++frame) engine.Step(1.0f / 30.0f);
  std::vector<int32_t> ids;
  Try([&] { ids = characters.GetAllUnitIds(); });
  for (int32_t id : ids) {
    Ref<CharacterDataStatic> row = characters.SeekData(id);
    if (!row) continue;
    for (int32_t probe : kProbes) {
      Try([&] { row->GetTiPo(probe, true); });
      Try([&] { row->GetTiPo(probe, false); });
      Try([&] { row->GetLingLi(probe); });
      Try([&] { row->GetQiGan(probe); });
      Try([&] { row->GetShenFa(probe); });
      Try([&] { row->GetShenShi(probe); });
      Try([&] { row->GetLingGen(probe); });
      Try([&] { row->GetLingGenQianLi(probe); });
      Try([&] { row->GetGongFaClone(probe); });
      Try([&] { row->GetJueJiClone(probe); });
      Try([&] { row->GetBeiDongClone(probe); });
      Try([&] { row->GetLingGenFromBenMing(probe); });
      Try([&] { row->SumValueFromBenMing(probe, eBenMingAttrType{}); });
      Try([&] { row->GetBenMingAttrs(probe); });
    }
    Try([&] { row->GetBasicLingGen(); });
    Try([&] { row->GetWuXingType(); });
    Try([&] { row->GetGongFaXiuWei(); });
  }
  Try([&] { characters.GetAllUnitIds(); });
}

void Walk(GlobalUnitLvUpTable& table) {
  ForRows<GlobalUnitLvUpTable>([](UnitLvUpDataStatic& row) { Try([&] { row.CostItems(); }); });
  Try([&] { table.MaxUnitLevel(); });
}

void Walk(GlobalShopInfoTable&) {
  ForRows<GlobalShopInfoTable>([](ShopInfoDataStatic& row) { Try([&] { row.RequireSw(); }); });
}

void Walk(GlobalShengWangTable& table) {
  ForRows<GlobalShengWangTable>([](ShengWangDataStatic& row) {
    Try([&] { row.Lv(); });
    Try([&] { row.Reward(); });
    GlobalShengWangTable& sw = GlobalShengWangTable::Instance();
    for (int32_t probe : kProbes) {
      Try([&] { sw.GetlvByValue(row.id, probe); });
      Try([&] {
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
  for (int32_t probe : kKeys) {
    Try([&] { table.GetlvByValue(probe, probe); });
    Try([&] { table.GetZhenYingIdByVillageId(probe); });
  }
}

void Walk(GlobalForgeTable& table) {
  ForRows<GlobalForgeTable>([](ForgeDataStatic& row) {
    Try([&] { row.Produce(); });
    Try([&] { row.MatForge(); });
    Try([&] { row.MatUnlock(); });
    Try([&] { row.ShengWangVisible(); });
  });
  Try([&] { table.GetAllData(); });
  Try([&] { table.Check(); });
}

void Walk(GlobalBuyTiLiTable& table) {
  Try([&] { table.MaxBuyTimes(); });
}

void Walk(GlobalOfficialHolidayTable& table) {
  ForRows<GlobalOfficialHolidayTable>([](OfficialHolidayDataStatic& row) {
    Try([&] { row.Begin(); });
    Try([&] { row.End(); });
  });
  Try([&] { table.IsHoliday(DateTime(2024, 10, 1, 12)); });
  Try([&] { table.IsHoliday(DateTime()); });
}

void Walk(GlobalFuBenTable& table) {
  ForRows<GlobalFuBenTable>(
      [](FuBenDataStatic& row) { Try([&] { GlobalFuBenTable::Instance().GetDataByFuBenId(row.fuben_id); }); });
  for (int32_t probe : kKeys) Try([&] { table.GetDataByFuBenId(probe); });
}

void Walk(GlobalGongFaTiXi&) {
  ForRows<GlobalGongFaTiXi>([](GongFaTiXiDataStatic& row) {
    Try([&] { row.TeZhiList(); });
    Try([&] { row.GetIcon(); });
    Try([&] {
      for (const Ref<GongFaTiXiTeZhiDataStatic>& tezhi : row.TeZhiList()) {
        if (!tezhi) continue;
        for (const Ref<TeZhiProperty>& property : tezhi->_properties) {
          if (property) property->GetDescription();
        }
        for (const Ref<TeZhiUnlockRequirement>& requirement : tezhi->_requirements) {
          if (requirement) requirement->GetDescription();
        }
      }
    });
  });
}

void Walk(GlobalMatLvGroupTable& table) {
  ForRows<GlobalMatLvGroupTable>([](MatLvGroupDataStatic& row) { Try([&] { row.Mats(); }); });
  for (int32_t probe : kKeys) Try([&] { table.SeekData(probe, probe); });
}

void Walk(GlobalMatCombineTable& table) {
  ForRows<GlobalMatCombineTable>([](MatCombineDataStatic& row) { Try([&] { row.Mats(); }); });
  for (int32_t probe : kProbes) {
    Ref<ItemBase> item = MakeRef<Mat>(eItemType::LianDanMat, 1, probe, 1);
    Try([&] { table.SeekByMat(item); });
    Try([&] { table.SeekByTarget(item); });
  }
  Try([&] { table.SeekByMat(Ref<ItemBase>()); });
  Try([&] { table.SeekByTarget(Ref<ItemBase>()); });
}

void Walk(GlobalTeZhiPropertyTable&) {}
void Walk(GlobalTeZhiUnlockRequirementTable&) {}
void Walk(GlobalGongFaAttrTable&) {}

void Walk(GlobalWuXingXiangKeTable& table) {
  for (int32_t damage = -1; damage <= 10; ++damage) {
    for (int32_t defender = -1; defender <= 6; ++defender) {
      auto d = As<eDamageType>(damage);
      auto w = As<eUnitWuXingType>(defender);
      Try([&] { table.GetDamageFactor(d, w); });
      Try([&] { table.IsKeZhi(d, w); });
      Try([&] { table.IsBeKeZhi(d, w); });
    }
  }
  for (int32_t defender = -1; defender <= 6; ++defender) {
    Try([&] { table.GetKeZhiWuXing(As<eUnitWuXingType>(defender)); });
  }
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
  for (int32_t probe = -1; probe <= 3; ++probe) Try([&] { table.GetAll(As<eAchieveShowType>(probe)); });
}

void Walk(GlobalAreaTable&) {}

void Walk(GlobalAreaPointTable& table) {
  ForRows<GlobalAreaPointTable>([](AreaPointDataStatic& row) {
    Try([&] { row.Cost(); });
    Try([&] { row.Produce(); });
    Try([&] {
      const auto& grades = row.ZhuShou();
      for (int32_t probe : kProbes) AreaPointZhuShouGradeData::LocateGrade(grades, probe);
    });
  });
  for (int32_t probe : kKeys) Try([&] { table.SeekData(probe, probe); });
}

void Walk(GlobalLingGenLvUpTable&) {
  ForRows<GlobalLingGenLvUpTable>([](LingGenLvUpDataStatic& row) {
    for (int32_t probe : kProbes) Try([&] { row.GetLingGenLvUpMat(probe); });
  });
}

void Walk(GlobalForgeMatTable&) {
  ForRows<GlobalForgeMatTable>([](ForgeMatDataStatic& row) {
    Try([&] { row.Data(); });
    Try([&] { row.WuXing(); });
    for (int32_t probe = -1; probe <= 10; ++probe) Try([&] { row.ContainsWuXing(As<eDamageType>(probe)); });
  });
}

void Walk(GlobalGongFaTagTable&) {}

void Walk(GlobalItemSellValueTable& table) {
  ForRows<GlobalItemSellValueTable>([](ItemSellValueStatic& row) {
    Try([&] { row.ItemType(); });
    Try([&] {
      for (eItemType type : row.ItemType()) GlobalItemSellValueTable::Instance().FindSellValue(type, row.level);
    });
  });
  for (int32_t probe : kKeys) Try([&] { table.FindSellValue(As<eItemType>(probe), probe); });
}

void Walk(GlobalItemSellValueDaoJuTable& table) {
  ForRows<GlobalItemSellValueDaoJuTable>([](ItemSellValueDaoJuDataStatic& row) {
    for (int32_t uni_id : {row.uid_min, row.uid_max, row.uid_min - 1, row.uid_max + 1}) {
      Try([&] { GlobalItemSellValueDaoJuTable::Instance().FindSellValue(row.item_type, row.level, uni_id); });
    }
  });
  for (int32_t probe : kKeys) Try([&] { table.FindSellValue(As<eItemType>(probe), probe, probe); });
}

void Walk(GlobalGongFaJingTongTable& table) {
  ForRows<GlobalGongFaJingTongTable>([](GongFaJingTongDataStatic& row) { Try([&] { row.Attr(); }); });
  for (int32_t probe : kKeys) Try([&] { table.SeekData(As<eGongFaJingTongType>(probe), probe); });
}

void Walk(GlobalFuLuPropertyTable&) {
  ForRows<GlobalFuLuPropertyTable>([](FuLuPropertyStatic& row) {
    for (int32_t probe : kProbes) Try([&] { row.GetValue(probe); });
  });
}

void Walk(GlobalFuLuTable& table) {
  ForRows<GlobalFuLuTable>([](FuLuDataStatic& row) {
    Try([&] { row.Attr(); });
    Try([&] { row.Item(); });
    Try([&] { row.RewardScale(); });
    Try([&] { row.SwAdd(); });
    Try([&] { row.AchieveAdd(); });
    Try([&] { FuLuDataStatic::GetGroupType(row.id); });
    Try([&] {
      for (const Ref<FuLuProperty>& property : row.Attr()) FuLuProperty::GetDescription(property);
    });
  });
  for (int32_t probe = -1; probe <= 5; ++probe) Try([&] { table.GetAllByCategory(As<eFuLuCategory>(probe)); });
}

void Walk(GlobalFaQiPropertyScoreWeightTable& table) {
  ForRows<GlobalFaQiPropertyScoreWeightTable>([](FaQiPropertyScoreWeightDataStatic& row) {
    Try([&] { row.W0(); });
    Try([&] { row.W2(); });
    for (int32_t probe : kProbes) Try([&] { row.GetWeight(As<eFaQiPropertyType>(probe)); });
  });
  Try([&] { table.Check(); });
}

void Walk(GlobalEquipMaxLvTable& table) {
  ForRows<GlobalEquipMaxLvTable>([](EquipMaxLvDataStatic& row) {
    Try([&] { row.EquipType(); });
    Try([&] {
      for (int32_t type : row.EquipType()) GlobalEquipMaxLvTable::Instance().SeekData(type, row.level);
    });
  });
  for (int32_t probe : kKeys) Try([&] { table.SeekData(probe, probe); });
}

void Walk(GlobalBattleMapStateTable&) {}

void Walk(GlobalShopUnitInfoTable& table) {
  Try([&] { table.GetAllShopUnit(); });
}

void Walk(GlobalQuestGroupTable& table) {
  ForRows<GlobalQuestGroupTable>([](QuestGroupDataStatic& row) { Try([&] { row.SubIds(); }); });
  ForRows<GlobalQuest>(
      [](QuestDataStatic& row) { Try([&] { GlobalQuestGroupTable::Instance().FindBelongGroup(row.id); }); });
  for (int32_t probe : kKeys) Try([&] { table.FindBelongGroup(probe); });
}

void Walk(GlobalDaZuoXiuXingTable& table) {
  ForRows<GlobalDaZuoXiuXingTable>([](DaZuoXiuXingDataStatic& row) {
    Try([&] { row.Cost(); });
    Try([&] {
      GlobalDaZuoXiuXingTable::Instance().SeekData(static_cast<int32_t>(row.type), table_links::AsMat(row.Cost()));
    });
  });
  for (int32_t probe : kKeys) {
    Try([&] { table.SeekData(probe, Ref<Mat>()); });
    Try([&] { table.SeekData(probe, MakeRef<Mat>(eItemType::ConsumeItem, 1, probe, 1)); });
  }
}

void Walk(GlobalLianGongDianTable& table) {
  ForRows<GlobalLianGongDianTable>([](LianGongDianDataStatic& row) {
    Try([&] { row.Cost(); });
    Try([&] { row.ChestIds(); });
  });
  for (int32_t probe : kKeys) {
    Try([&] { table.ContainsChestId(probe); });
    Try([&] { table.FindLianGongDianByChestId(probe); });
  }
}

void Walk(GlobalShenBaoTable& table) {
  for (int32_t probe : kKeys) Try([&] { table.SeekByType(As<eShenBaoType>(probe)); });
}

void Walk(GlobalSkinTable&) {}

void Walk(GlobalTriggerAssetTable& table) {
  Try([&] { table.GetAllAsset(); });
}

void Walk(GlobalHuanQingMiJingTable& table) {
  ForRows<GlobalHuanQingMiJingTable>([](HuanQingMiJingLevelDataStatic& row) { Try([&] { row.Attr(); }); });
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
  Try([&] { table.GetValidActivities(DateTime(2024, 10, 1, 12)); });
  Try([&] { table.GetValidActivities(DateTime()); });
}

void Walk(GlobalLianDanTargetTable& table) {
  ForRows<GlobalLianDanTargetTable>([](LianDanTargetDataStatic& row) { Try([&] { row.Mats(); }); });
  Try([&] { table.GetAll(); });
}

void Walk(GlobalDanYaoAttrTable& table) {
  Try([&] { table.GetAll(); });
}

void Walk(GlobalDanYaoTable& table) {
  ForRows<GlobalDanYaoTable>([](DanYaoDataStatic& row) {
    Try([&] { row.DanYaoMat(); });
    Try([&] {
      Ref<DanYaoAttr> attr = row.AddAttr();
      if (attr) attr->GetDescription();
    });
  });
  Try([&] { table.GetAll(); });
}

void Walk(GlobalMenPaiQuickTransportTable& table) {
  ForRows<GlobalMenPaiQuickTransportTable>([](MenPaiQuickTransportDataStatic& row) { Try([&] { row.QuestIds(); }); });
  Try([&] { table.GetAll(); });
}

void Walk(GlobalVillageQuickTransportTable& table) {
  Try([&] { table.GetAll(); });
}
void Walk(GlobalMiJingQuickTransportTable& table) {
  Try([&] { table.GetAll(); });
}
void Walk(GlobalLingShouTable&) {}

void Walk(GlobalLingShouAttrTable&) {
  ForRows<GlobalLingShouAttrTable>([](LingShouAttrDataStatic& row) {
    for (int32_t probe : kProbes) Try([&] { row.GetValueStr(probe); });
  });
}

void Walk(GlobalLingShouTianFuTable& table) {
  for (int32_t probe : kKeys) Try([&] { table.GetBaseValue(As<eLingShouTianFu>(probe)); });
}

void Walk(GlobalGongFaLvUpTable&) {
  ForRows<GlobalGongFaLvUpTable>([](GongFaLvUpDataStatic& row) {
    Try([&] { row.CostGold(); });
    Try([&] { row.CostItems(); });
  });
}

void Walk(GlobalLvUpTable&) {}
void Walk(GlobalSkillTypeTable&) {}

struct TableEntry {
  std::string_view file;
  void (*fill)(ByteSpan bytes);
  void (*loaded)();
  void (*walk)();
};

template <class T>
constexpr TableEntry Entry() {
  return {T::_table_file_name, [](ByteSpan bytes) { FillTable<T>(bytes); },
          [] { Try([] { Access<T>::Loaded(T::Instance()); }); }, [] { Walk(T::Instance()); }};
}

// The load order, then the tables that no load step reads.
constexpr TableEntry kTables[] = {
    Entry<GlobalErrorCodeTable>(),
    Entry<GlobalXinFaAttrTable>(),
    Entry<GlobalGongFaTable>(),
    Entry<GlobalXinFaTable>(),
    Entry<GlobalFaQiTable>(),
    Entry<GlobalMatTable>(),
    Entry<GlobalMatUnitLvUpTable>(),
    Entry<GlobalQuest>(),
    Entry<GlobalTalkTable>(),
    Entry<GlobalUnit>(),
    Entry<GlobalZhenFa>(),
    Entry<GlobalBuildingTable>(),
    Entry<GlobalEnemyTable>(),
    Entry<GlobalFaQiPropertyTable>(),
    Entry<GlobalStateTable>(),
    Entry<GlobalBenMingAttrTable>(),
    Entry<GlobalBenMingTable>(),
    Entry<GlobalUnitLvUpTable>(),
    Entry<GlobalShopInfoTable>(),
    Entry<GlobalShengWangTable>(),
    Entry<GlobalForgeTable>(),
    Entry<GlobalBuyTiLiTable>(),
    Entry<GlobalOfficialHolidayTable>(),
    Entry<GlobalFuBenTable>(),
    Entry<GlobalGongFaTiXi>(),
    Entry<GlobalMatLvGroupTable>(),
    Entry<GlobalMatCombineTable>(),
    Entry<GlobalTeZhiPropertyTable>(),
    Entry<GlobalTeZhiUnlockRequirementTable>(),
    Entry<GlobalGongFaAttrTable>(),
    Entry<GlobalWuXingXiangKeTable>(),
    Entry<GlobalMapObstacleTable>(),
    Entry<GlobalStoryTable>(),
    Entry<GlobalAchievementTable>(),
    Entry<GlobalAreaTable>(),
    Entry<GlobalAreaPointTable>(),
    Entry<GlobalLingGenLvUpTable>(),
    Entry<GlobalEnemySkillTable>(),
    Entry<GlobalForgeMatTable>(),
    Entry<GlobalGongFaTagTable>(),
    Entry<GlobalItemSellValueTable>(),
    Entry<GlobalItemSellValueDaoJuTable>(),
    Entry<GlobalGongFaJingTongTable>(),
    Entry<GlobalFuLuPropertyTable>(),
    Entry<GlobalFuLuTable>(),
    Entry<GlobalFaQiPropertyScoreWeightTable>(),
    Entry<GlobalEquipMaxLvTable>(),
    Entry<GlobalBattleMapStateTable>(),
    Entry<GlobalShopUnitInfoTable>(),
    Entry<GlobalQuestGroupTable>(),
    Entry<GlobalDaZuoXiuXingTable>(),
    Entry<GlobalLianGongDianTable>(),
    Entry<GlobalShenBaoTable>(),
    Entry<GlobalSkinTable>(),
    Entry<GlobalTriggerAssetTable>(),
    Entry<GlobalHuanQingMiJingTable>(),
    Entry<GlobalMapAreaTipTable>(),
    Entry<GlobalActivityTable>(),
    Entry<GlobalLianDanTargetTable>(),
    Entry<GlobalDanYaoAttrTable>(),
    Entry<GlobalDanYaoTable>(),
    Entry<GlobalMenPaiQuickTransportTable>(),
    Entry<GlobalVillageQuickTransportTable>(),
    Entry<GlobalMiJingQuickTransportTable>(),
    Entry<GlobalLingShouTable>(),
    Entry<GlobalLingShouAttrTable>(),
    Entry<GlobalLingShouTianFuTable>(),
    Entry<GlobalGongFaLvUpTable>(),
    Entry<GlobalLvUpTable>(),
    Entry<GlobalSkillTypeTable>(),
    Entry<GlobalJueJiTable>(),
};

const TableEntry* FindTable(std::string_view file) {
  for (const TableEntry& entry : kTables) {
    if (entry.file == file) return &entry;
  }
  return nullptr;
}

void FuzzTables(std::span<const uint8_t> data) {
  QuietEngine quiet;
  InstallItemParser();
  const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
  constexpr std::string_view kMarker = "== ";
  constexpr std::string_view kWithSample = "with sample\n";
  std::vector<const TableEntry*> given;
  std::size_t at = text.starts_with(kMarker) ? 0 : text.find("\n== ");
  while (at != std::string_view::npos) {
    if (text[at] == '\n') ++at;
    const std::size_t name_begin = at + kMarker.size();
    const std::size_t name_end = text.find('\n', name_begin);
    if (name_end == std::string_view::npos) break;
    const std::size_t next = text.find("\n== ", name_end);
    const std::size_t body_end = next == std::string_view::npos ? text.size() : next;
    if (const TableEntry* table = FindTable(text.substr(name_begin, name_end - name_begin))) {
      table->fill(data.subspan(name_end + 1, body_end - name_end - 1));
      given.push_back(table);
    }
    at = next;
  }
  // Behind "with sample", every table that the input leaves out holds the sample world's rows, so that
  // the getters that read other tables find rows there.
  if (text.starts_with(kWithSample)) {
    for (const TableEntry& table : kTables) {
      if (std::find(given.begin(), given.end(), &table) == given.end())
        table.fill(SampleTable(std::string(table.file)));
    }
  }
  for (const TableEntry& table : kTables) table.loaded();
  if (text.starts_with(kWithSample)) {
    // The sample's own rows are the tests' business; only the given tables are walked, and the
    // characters when their natal-treasure tables are among them.
    const bool characters = std::any_of(given.begin(), given.end(), [](const TableEntry* table) {
      return table->file == GlobalBenMingTable::_table_file_name ||
             table->file == GlobalBenMingAttrTable::_table_file_name;
    });
    if (characters) WalkCharacters(quiet.engine);
    for (const TableEntry* table : given) table->walk();
  } else {
    WalkCharacters(quiet.engine);
    for (const TableEntry& table : kTables) table.walk();
  }
}

BREVINK_FUZZ_TARGET("tables", FuzzTables)

}  // namespace
}  // namespace brevink::fuzz
