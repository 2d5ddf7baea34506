/*
 * Checks that the enumeration macros record each member's name and value in declaration order, and
 * that names and values convert in both directions. The sample enumeration mixes explicit,
 * implied, negative, hexadecimal, octal and repeated values, so the recorded numbers must agree
 * with those the compiler assigns.
 */
#include "platform/base/enum.hpp"

#include <gtest/gtest.h>

namespace brevink {
namespace {

// A member without a value continues from the one before it: Mat is 2 after FaQi, and After is -2
// after Lost = -3. The leading zero makes 010 octal, which is 8.
BREVINK_ENUM(eItemType, None = 0, FaQi = 1, Mat, DanYao = 0x10, Lost = -3, After, ZhenFa = 901, Alias = FaQi,
             Next = ZhenFa + 1, Octal = 010)

struct Holder {
  BREVINK_NESTED_ENUM(eState, Idle, Busy = 5, Done)
};

// More members than fixed-arity describers allow.
BREVINK_ENUM(eWide, M0, M1, M2, M3, M4, M5, M6, M7, M8, M9, M10, M11, M12, M13, M14, M15, M16, M17, M18, M19, M20, M21,
             M22, M23, M24, M25, M26, M27, M28, M29, M30, M31, M32, M33, M34, M35, M36, M37, M38, M39, M40, M41, M42,
             M43, M44, M45, M46, M47, M48, M49, M50, M51, M52, M53, M54, M55, M56, M57, M58, M59, M60, M61, M62, M63,
             M64, M65, M66, M67, M68, M69)

TEST(Enum, MembersKeepDeclarationOrderAndTheCompilersValues) {
  const auto& members = EnumMembers<eItemType>();
  ASSERT_EQ(members.size(), 10u);
  const std::pair<const char*, int32_t> expected[] = {{"None", 0},   {"FaQi", 1},   {"Mat", 2},      {"DanYao", 16},
                                                      {"Lost", -3},  {"After", -2}, {"ZhenFa", 901}, {"Alias", 1},
                                                      {"Next", 902}, {"Octal", 8}};
  for (std::size_t i = 0; i < members.size(); ++i) {
    EXPECT_EQ(members[i].name, expected[i].first);
    EXPECT_EQ(static_cast<int32_t>(members[i].value), expected[i].second) << expected[i].first;
  }
  EXPECT_EQ(static_cast<int32_t>(eItemType::Next), 902);
}

TEST(Enum, NameFallsBackToTheNumberAndFirstMemberOfAValueWins) {
  EXPECT_EQ(EnumName(eItemType::ZhenFa), "ZhenFa");
  // Alias and FaQi are both 1, so a value cannot tell which name was used, and the one declared
  // first is reported.
  EXPECT_EQ(EnumName(eItemType::Alias), "FaQi");
  EXPECT_EQ(EnumName(static_cast<eItemType>(7)), "7");
  EXPECT_EQ(EnumName(static_cast<eItemType>(-100)), "-100");
  EXPECT_TRUE(IsDefined(eItemType::Lost));
  // The number 3 lies between the smallest and largest members yet names none, so a range check
  // would not be enough.
  EXPECT_FALSE(IsDefined(static_cast<eItemType>(3)));
  EXPECT_EQ(EnumTypeName<eItemType>(), "eItemType");
}

TEST(Enum, ParseTakesExactNamesOnly) {
  EXPECT_EQ(ParseEnum<eItemType>("Mat"), eItemType::Mat);
  EXPECT_EQ(ParseEnum<eItemType>("Alias"), eItemType::FaQi);
  EXPECT_EQ(ParseEnum<eItemType>("mat"), std::nullopt);
  // Digits are refused although EnumName writes them for undeclared values, so such a value cannot
  // be read back from its name.
  EXPECT_EQ(ParseEnum<eItemType>("2"), std::nullopt);
  EXPECT_EQ(ParseEnum<eItemType>(""), std::nullopt);
}

TEST(Enum, NestedAndWideEnumerationsAreDescribed) {
  EXPECT_EQ(EnumName(Holder::eState::Done), "Done");
  EXPECT_EQ(static_cast<int32_t>(Holder::eState::Done), 6);
  EXPECT_EQ(EnumMembers<eWide>().size(), 70u);
  EXPECT_EQ(EnumName(static_cast<eWide>(69)), "M69");
  EXPECT_EQ(ParseEnum<eWide>("M55"), static_cast<eWide>(55));
}

}  // namespace
}  // namespace brevink
