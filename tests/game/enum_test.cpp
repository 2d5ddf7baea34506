// The shared enumerations of the game: sample members against the values that tables and the server use, and
// every header together, so that no two declare the same name.
#include "game/battle/battle_types.hpp"
#include "game/battle/damage_types.hpp"
#include "game/battle/skill_types.hpp"
#include "game/core/core_types.hpp"
#include "game/items/faqi_types.hpp"
#include "game/items/item_types.hpp"
#include "game/map/map_object_types.hpp"
#include "game/map/map_types.hpp"
#include "game/player/player_types.hpp"
#include "game/progression/progression_types.hpp"
#include "game/progression/talisman_types.hpp"
#include "game/quests/talk_types.hpp"
#include "game/server/server_types.hpp"
#include "game/startup/startup_types.hpp"
#include "game/story/story_types.hpp"
#include "game/tables/attribute_types.hpp"
#include "game/tables/quest_types.hpp"
#include "game/tables/state_types.hpp"
#include "game/tables/table_types.hpp"
#include "game/ui/dialog_types.hpp"
#include "game/ui/widget_types.hpp"
#include "game/units/technique_types.hpp"
#include "game/units/unit_types.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace brevink {
namespace {

// One row of the check below. The type and member texts come from the source, the value from the
// compiled enumeration and the name from the run-time lookup, so a row compares what the compiler
// knows with both the written number and the registered name.
struct MemberCase {
  std::string_view type;
  std::string_view member;
  int32_t value;
  // Written out by hand and not derived from the enumeration; that is what lets a renumbered
  // member show up as a difference.
  int32_t expected;
  // Owned, unlike the two views above, which point at string literals that live as long as the
  // program.
  std::string name;
};

// Spells the member once and uses it three ways: as text, as a number and as the argument of
// EnumName. MEMBER(eStateType, HuDun, 407) gives the texts "eStateType" and "HuDun", the number of
// eStateType::HuDun and the name found for it. A member that is renamed or removed stops the file
// from compiling, while a changed number fails at run time. The cast to int32_t keeps negative
// members such as eGongFaAttr::None at -1.
#define MEMBER(Type, Member, expected) \
  MemberCase { #Type, #Member, static_cast<int32_t>(Type::Member), expected, EnumName(Type::Member) }

// Checks samples, not whole enumerations. Several come from the same run of numbers, such as 408
// and 412 in eStateType: where the members between them take their numbers by counting on, losing
// or adding one there would shift the later sample.
TEST(GameEnums, MembersHaveTheirStoredNumbersAndNames) {
  const MemberCase cases[] = {
      MEMBER(eNickNameSexType, Female, 2),
      MEMBER(RuntimeType, Reflection, 1),
      MEMBER(eNetworkErrorType, OtherClientLogin, 2),
      MEMBER(eEnergySaveLevel, Fps60, 2),
      MEMBER(eItemConsumeType, UseToEquipBag, 2),
      MEMBER(eWuXingRequireType, TotalLingGen, 10),
      MEMBER(eGongFaJingTongType, LingQiDan, 7),
      MEMBER(eBenMingAttrType, UnlockForXinFaSlot1, 996),
      MEMBER(eBenMingAttrType, ShengShengBuXi, 1011),
      MEMBER(eBenMingAttrType, RongHuiZhiYan, 1067),
      MEMBER(eDanYaoAttrType, HpPercent, 11),
      MEMBER(eLingShouAttr, JinDamagePercent, 51),
      MEMBER(eLingShouAttr, AddHuDunLimit, 504),
      MEMBER(eLingShouTianFu, ShiYuan, 15),
      MEMBER(eLingShouAttrQiHeGrade, Grade200, 4),
      MEMBER(eStateType, HuDun, 407),
      MEMBER(eStateType, JinHuDun, 408),
      MEMBER(eStateType, TuHuDun, 412),
      MEMBER(eStateType, LingYan, 510),
      MEMBER(eStateValueUpdateMode, Add, 3),
      MEMBER(eQuestState, ProgressFull, 4),
      MEMBER(eQuestDetailType, StoryPreget, 8),
      MEMBER(eItemType, TiLi, 4),
      MEMBER(eItemType, LingQi_Tu, 9),
      MEMBER(eItemType, WeaponAll, 100),
      MEMBER(eItemType, FeiXing, 201),
      MEMBER(eItemType, LingShou, 250),
      MEMBER(eItemType, XieZi, 303),
      MEMBER(eItemType, GongFa, 701),
      MEMBER(eItemType, JueJi, 711),
      MEMBER(eItemType, ZhenFa, 901),
      MEMBER(eItemType, ShengWang, 1002),
      MEMBER(eItemQuality, StarBook, 100),
      MEMBER(eFuLuPropertyType, AddMaxHp2, 15),
      MEMBER(eFuLuPropertyType, Duration, 999),
      MEMBER(eFaQiPropertyType, QiDamagePercent, 79),
      MEMBER(eFaQiPropertyType, RefreshCDAfterKill, 110),
      MEMBER(eFaQiPropertyType, AddQiPowerByXinFaTuCount, 130),
      MEMBER(eFaQiPropertyType, AddQiPowerByXinFaSanCount, 281),
      MEMBER(eFaQiPropertyType, Epic_JinZhanQiang, 338),
      MEMBER(eFaQiPropertyType, Epic_WuXingZaoHuaLian_Qi, 389),
      MEMBER(eUnitType, Leader, 4),
      MEMBER(eGongFaJingTong, Empty, 5),
      MEMBER(ePlayerAnimState, Dead, 7),
      MEMBER(eGongFaAttr, None, -1),
      MEMBER(eGongFaAttr, DamagePercent, 1),
      MEMBER(eGongFaAttr, AllWuXingFaHui, 72),
      MEMBER(eGongFaAttr, HpRecoverPercent, 81),
      MEMBER(eGongFaAttr, GongFa_ChanceToAddJinZu, 626),
      MEMBER(eGongFaAttr, JingTong_RecoverMpForTarget, 814),
      MEMBER(eGongFaTag, MiChuan, 25),
      MEMBER(eTeZhiPropertyType, TuDamagePerTuLingGen, 65),
      MEMBER(eXinFaAttr, AddDamageToRanShao, 82),
      MEMBER(eBattleLoopResult, Win, 1),
      MEMBER(eAuraType, TuDamageEnhance, 4),
      MEMBER(eAuraType, RecoverMp, 11),
      MEMBER(eBattleMapStateType, MoYan, 15),
      MEMBER(eUnitBattleState, GoToJoystickDir, 8),
      MEMBER(eDamageType, AlwaysKeZhiTarget, 6),
      MEMBER(eUnitWuXingType, HunYuan, 100),
      MEMBER(eSkillTarget, Self, 100),
      MEMBER(eSkillTarget, BattleFieldUpCenter, 202),
      MEMBER(eEffectPosType, GoToTargetBack, 7),
      MEMBER(eMapAssetState, ResetToOrig, -1),
      MEMBER(eMapAssetState, Actived, 5),
      MEMBER(eMapAssetType, RecordChest, 19),
      MEMBER(eMapPlantExtraState, ResetToOrigin, -1),
      MEMBER(eMapBuildingType, ShangRen_Unit, 21),
      MEMBER(eMapBuildingType, Exit, 42),
      MEMBER(eGameChannel, Tap, 2),
      MEMBER(eOpType, Remove, 2),
      MEMBER(eRealNameIdentityState, Limit_16_18, 4),
      MEMBER(eZhenFaSlotEnhance, AddHPMax, 2),
      MEMBER(eStoryNodeType, DismissTalk, 5),
      MEMBER(eMenPaiBuildingType, CangKu, 800),
      MEMBER(eMapState, T_GuiChenFu5, 85),
      MEMBER(eMapState, MC_TuMoLing, 101),
      MEMBER(eMapState, DL_YouMingJieJing, 207),
      MEMBER(eMapState, MLQ_HaoJin, 252),
      MEMBER(eShenBaoType, QingMingJie, 7),
      MEMBER(eShenBaoType, YunHaiTu, 15),
      MEMBER(eShenBaoType, XuMiJie4, 104),
      MEMBER(eSingleXinFaAction, ViewOnly, -1),
      MEMBER(eActionType, ShengWang, 14),
      MEMBER(eItemShowType, Buy, 6),
      MEMBER(eDamagePowerFaHui, Qi, 8),
  };
  // EXPECT rather than ASSERT lets the loop go on after a difference, so one run reports every row
  // that is wrong; the streamed type and member tell which row it was.
  for (const MemberCase& c : cases) {
    EXPECT_EQ(c.value, c.expected) << c.type << "::" << c.member;
    // Catches a member whose number is right but whose registered name differs from its spelling
    // in the source.
    EXPECT_EQ(c.name, c.member) << c.type;
  }
}

#undef MEMBER

// The totals catch what the samples above can miss, such as a member dropped from or added to the
// end of a run. Adding a member on purpose means raising the total here.
TEST(GameEnums, RunsOfConsecutiveValuesHaveTheirFullLength) {
  EXPECT_EQ(EnumMembers<eFaQiPropertyType>().size(), 205u);
  EXPECT_EQ(EnumMembers<eGongFaAttr>().size(), 207u);
  // The samples above place UnlockForXinFaSlot1 at 996 and RongHuiZhiYan at 1067. That span holds
  // 1067 - 996 + 1 = 72 numbers, exactly this total.
  EXPECT_EQ(EnumMembers<eBenMingAttrType>().size(), 72u);
  // Here the total is no guide to the highest number: 48 members, yet the samples reach 504, so
  // the numbers have gaps.
  EXPECT_EQ(EnumMembers<eLingShouAttr>().size(), 48u);
  EXPECT_EQ(EnumMembers<eStateType>().size(), 73u);
  EXPECT_EQ(EnumMembers<eTeZhiPropertyType>().size(), 66u);
  EXPECT_EQ(EnumMembers<eXinFaAttr>().size(), 82u);
}

// Takes the enumerations as a list of types and checks each by itself. It sees what EnumMembers
// lists for a type, so a member absent from that list is not compared.
template <class... E>
void ExpectDistinctValues() {
  // The pointer parameter carries just the type: the fold below passes a null E* for each
  // enumeration and nothing reads through it. That lets one lambda serve all the types without
  // needing a value of any.
  auto check = []<class T>(T*) {
    // A fresh set for each type, because different enumerations may use the same number:
    // eItemType::WeaponAll and eSkillTarget::Self are both 100.
    std::set<int32_t> seen;
    for (const auto& member : EnumMembers<T>()) {
      // insert() returns false in second when the number is already there, so the later of two
      // equal members is the one named in the failure.
      EXPECT_TRUE(seen.insert(static_cast<int32_t>(member.value)).second) << EnumTypeName<T>() << "::" << member.name;
    }
  };
  (check(static_cast<E*>(nullptr)), ...);
}

// Values name table rows and server records, so a number that two members shared would lose one of them.
TEST(GameEnums, NoTwoMembersShareANumber) {
  // The list is kept by hand: a new enumeration is checked only once it is added here. All seven
  // enumerations whose totals are checked above are in it.
  ExpectDistinctValues<eItemType, eFaQiPropertyType, eGongFaAttr, eBenMingAttrType, eLingShouAttr, eLingShouTianFu,
                       eStateType, eTeZhiPropertyType, eXinFaAttr, eGongFaTag, eDanYaoAttrType, eMapState, eShenBaoType,
                       eSkillTarget, eAuraType, eBattleMapStateType, eFuLuPropertyType, eMapBuildingType, eMapAssetType,
                       eMenPaiBuildingType>();
}

}  // namespace
}  // namespace brevink
