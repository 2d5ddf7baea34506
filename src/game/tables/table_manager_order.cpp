// The load order of the static data tables. It is fixed: the natal-treasure tables come before the
// character table, whose templates read them while they are built, and the quest table before the
// quest-group table, whose after-load hook reads it. A table that is not written yet stays in the list
// as a comment with its file; adding it is uncommenting its line (and including its header).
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
#include "game/tables/units/unit_table.hpp"
#include "game/tables/units/xinfa_table.hpp"

namespace brevink {

namespace {

// Position in this array is the load position, since LoadSteps awaits the entries from first to
// last. Quest.csv is step 8 and QuestGroup.csv step 51, so the quest table's step has ended long
// before the hook that reads it runs; BenMingAttr.csv and BenMing.csv are steps 16 and 17,
// directly before the character step at 18. The order promises only that an earlier step has
// ended, not that it succeeded: a table that failed is empty for its later readers. TableStep runs
// at compile time, so a wrong file name stops the build; the hand-written character entry does not
// pass through that check.
constexpr TableLoadStep kLoadOrder[] = {
    TableStep<GlobalErrorCodeTable>("ErrorCode.csv"),
    TableStep<GlobalXinFaAttrTable>("XinFaAttr.csv"),
    TableStep<GlobalGongFaTable>("Skill.csv"),
    TableStep<GlobalXinFaTable>("XinFa.csv"),
    TableStep<GlobalFaQiTable>("FaQi.csv"),
    TableStep<GlobalMatTable>("Mat.csv"),
    TableStep<GlobalMatUnitLvUpTable>("Mat_UnitLvUp.csv"),
    TableStep<GlobalQuest>("Quest.csv"),
    TableStep<GlobalTalkTable>("Talk.csv"),
    TableStep<GlobalUnit>("Unit.csv"),
    TableStep<GlobalZhenFa>("ZhenFa.csv"),
    TableStep<GlobalBuildingTable>("Building.csv"),
    TableStep<GlobalEnemyTable>("Enemy.csv"),
    TableStep<GlobalFaQiPropertyTable>("FaQiProperty.csv"),
    TableStep<GlobalStateTable>("State.csv"),
    TableStep<GlobalBenMingAttrTable>("BenMingAttr.csv"),
    TableStep<GlobalBenMingTable>("BenMing.csv"),
    {"", &LoadCharacterTable},  // the character table is built in code, from no file
    TableStep<GlobalUnitLvUpTable>("Unit_LvUp.csv"),
    TableStep<GlobalShopInfoTable>("ShopInfo.csv"),
    TableStep<GlobalShengWangTable>("ShengWang.csv"),
    TableStep<GlobalForgeTable>("Forge.csv"),
    TableStep<GlobalBuyTiLiTable>("BuyTiLi.csv"),
    TableStep<GlobalOfficialHolidayTable>("OfficialHoliday.csv"),
    TableStep<GlobalFuBenTable>("FuBen.csv"),
    TableStep<GlobalGongFaTiXi>("GongFaTiXi.csv"),
    TableStep<GlobalMatLvGroupTable>("MatLvGroup.csv"),
    TableStep<GlobalMatCombineTable>("MatCombine.csv"),
    TableStep<GlobalTeZhiPropertyTable>("TeZhiProperty.csv"),
    TableStep<GlobalTeZhiUnlockRequirementTable>("TeZhiUnlockRequirement.csv"),
    TableStep<GlobalGongFaAttrTable>("GongFaAttr.csv"),
    TableStep<GlobalWuXingXiangKeTable>("WuXingXiangKe.csv"),
    TableStep<GlobalMapObstacleTable>("MapObstacle.csv"),
    TableStep<GlobalStoryTable>("Story.csv"),
    TableStep<GlobalAchievementTable>("Achievement.csv"),
    TableStep<GlobalAreaTable>("Area.csv"),
    TableStep<GlobalAreaPointTable>("AreaPoint.csv"),
    TableStep<GlobalLingGenLvUpTable>("LingGen_LvUp.csv"),
    TableStep<GlobalEnemySkillTable>("EnemySkill.csv"),
    TableStep<GlobalForgeMatTable>("ForgeMat.csv"),
    TableStep<GlobalGongFaTagTable>("GongFaTag.csv"),
    TableStep<GlobalItemSellValueTable>("Item_SellValue.csv"),
    TableStep<GlobalItemSellValueDaoJuTable>("Item_SellValue_daoju.csv"),
    TableStep<GlobalGongFaJingTongTable>("GongFaJingTong.csv"),
    TableStep<GlobalFuLuPropertyTable>("FuLuProperty.csv"),
    TableStep<GlobalFuLuTable>("FuLu.csv"),
    TableStep<GlobalFaQiPropertyScoreWeightTable>("FaQiPropertyScoreWeight.csv"),
    TableStep<GlobalEquipMaxLvTable>("Equip_MaxLv.csv"),
    TableStep<GlobalBattleMapStateTable>("BattleMapState.csv"),
    TableStep<GlobalShopUnitInfoTable>("ShopUnitInfo.csv"),
    TableStep<GlobalQuestGroupTable>("QuestGroup.csv"),
    TableStep<GlobalDaZuoXiuXingTable>("DaZuoXiuXing.csv"),
    TableStep<GlobalLianGongDianTable>("LianGongDian.csv"),
    TableStep<GlobalShenBaoTable>("ShenBao.csv"),
    TableStep<GlobalSkinTable>("Skin.csv"),
    TableStep<GlobalTriggerAssetTable>("TriggerAsset.csv"),
    TableStep<GlobalHuanQingMiJingTable>("HuanQingMiJing.csv"),
    TableStep<GlobalMapAreaTipTable>("MapAreaTip.csv"),
    TableStep<GlobalActivityTable>("Activity.csv"),
    TableStep<GlobalLianDanTargetTable>("LianDanTarget.csv"),
    TableStep<GlobalDanYaoAttrTable>("DanYaoAttr.csv"),
    TableStep<GlobalDanYaoTable>("DanYao.csv"),
    TableStep<GlobalMenPaiQuickTransportTable>("MenPaiQuickTransport.csv"),
    TableStep<GlobalVillageQuickTransportTable>("VillageQuickTransport.csv"),
    TableStep<GlobalMiJingQuickTransportTable>("MiJingQuickTransport.csv"),
    TableStep<GlobalLingShouTable>("LingShou.csv"),
    TableStep<GlobalLingShouAttrTable>("LingShouAttr.csv"),
    TableStep<GlobalLingShouTianFuTable>("LingShouTianFu.csv"),
};

}  // namespace

// The array has static storage, so the span stays valid while LoadSteps is suspended between
// frames, and its length follows the array, so a new entry needs no count changed elsewhere. The
// array is local to this source file, which makes this function the way for other code to reach
// the order.
std::span<const TableLoadStep> GlobalTableManager::LoadOrder() { return kLoadOrder; }

}  // namespace brevink
