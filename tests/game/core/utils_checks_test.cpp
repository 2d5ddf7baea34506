/*
 * Checks the yes-or-no tests and the masking in Utils that need no engine: identity numbers, leap
 * years, phone numbers and character classes. The functions are called statically and keep no
 * state between cases, so the order of the tests does not matter. Many inputs sit just on either
 * side of a limit, which shows where a rule begins and ends.
 */
#include <gtest/gtest.h>

#include "game/core/utils.hpp"
#include "platform/base/error.hpp"

namespace brevink {
namespace {

TEST(UtilsChecks, IdentityNumbersNeedDigitsADateFrom1800AndTheCheckSum) {
  // The reason is printed when a case fails. Several bad dates carry a right check sum, so only
  // the date rule can reject them.
  struct Case {
    std::string_view number;
    bool valid;
    const char* why;
  };
  const Case cases[] = {
      {"11010519491231002X", true, "the standard's own example"},
      {"11010519491231002x", true, "a lower-case check character"},
      {"440524188001010014", true, "the standard's second example"},
      {"110105194912310021", false, "a wrong check character"},
      {"110105190002290017", false, "29 February 1900, with a right check sum"},
      {"110105200002290013", true, "29 February 2000"},
      {"110105179912310016", false, "1799, with a right check sum"},
      {"110105180012310019", true, "1800"},
      {"110105194913310010", false, "month 13"},
      {"110105194904310012", false, "31 April"},
      {"1101051949123100X2", false, "an X before the end"},
      {"11010519491231002", false, "17 characters"},
      {"11010519491231002XX", false, "19 characters"},
      {"", false, "empty"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utils::CheckIdCardNumber(c.number), c.valid) << c.why;
}

TEST(UtilsChecks, TheLastEightCharactersCheckOnlyTheirForm) {
  EXPECT_TRUE(Utils::CheckIdCardLast8("1231002X"));
  // Month and day are checked separately, with the day allowed up to 31 whatever the month. The
  // refusals below are month 13, day 32, day 0, an X before the end, and seven characters.
  EXPECT_TRUE(Utils::CheckIdCardLast8("0231001x"));  // 31 February passes
  EXPECT_FALSE(Utils::CheckIdCardLast8("1331002X"));
  EXPECT_FALSE(Utils::CheckIdCardLast8("0232002X"));
  EXPECT_FALSE(Utils::CheckIdCardLast8("0200002X"));
  EXPECT_FALSE(Utils::CheckIdCardLast8("123100X2"));
  EXPECT_FALSE(Utils::CheckIdCardLast8("1231002"));
}

TEST(UtilsChecks, LeapYearsFollowTheGregorianRule) {
  EXPECT_FALSE(Utils::IsLeapYear(1900));
  EXPECT_TRUE(Utils::IsLeapYear(2000));
  EXPECT_TRUE(Utils::IsLeapYear(2024));
  EXPECT_FALSE(Utils::IsLeapYear(2023));
  // The rule holds for years past 9999, where DateTime ends: 12000 divides by 400. Year 0 raises
  // instead of returning false.
  EXPECT_TRUE(Utils::IsLeapYear(12000));
  EXPECT_THROW(Utils::IsLeapYear(0), ArgumentError);
}

TEST(UtilsChecks, PhoneNumbersKeepThreeCharactersAtEachEnd) {
  EXPECT_EQ(Utils::MaskMobilePhoneNumber("13812345678"), "138*****678");
  // Seven characters are the shortest number with something to hide: 3 + 1 + 3. Six or fewer come
  // back unchanged.
  EXPECT_EQ(Utils::MaskMobilePhoneNumber("1234567"), "123*567");
  EXPECT_EQ(Utils::MaskMobilePhoneNumber("123456"), "123456");
  EXPECT_EQ(Utils::MaskMobilePhoneNumber(""), "");
  EXPECT_EQ(Utils::MaskMobilePhoneNumber("一二三四五六七八"), "一二三**六七八");  // characters, not bytes
}

TEST(UtilsChecks, CharacterClasses) {
  // U+3007, the ideographic zero, counts as Chinese although it lies outside the main ideograph
  // blocks; its neighbour U+3006 does not.
  EXPECT_TRUE(Utils::IsChinese(u'\u3007'));
  EXPECT_FALSE(Utils::IsChinese(u'\u3006'));
  EXPECT_TRUE(Utils::IsChinese(u'中'));
  EXPECT_TRUE(Utils::IsChinese(u'\u9FFF'));
  EXPECT_TRUE(Utils::IsChinese(u'\u3400'));
  EXPECT_FALSE(Utils::IsChinese(u'\u2EF4'));
  EXPECT_FALSE(Utils::IsChinese(u'A'));
  EXPECT_TRUE(Utils::IsLetter(u'z'));
  // Letters and digits are the ASCII ones only: an accented letter and a full-width digit are
  // refused.
  EXPECT_FALSE(Utils::IsLetter(u'é'));
  EXPECT_TRUE(Utils::IsDigit(u'0'));
  EXPECT_FALSE(Utils::IsDigit(u'５'));
  EXPECT_TRUE(Utils::IsCharInRange(u'b', u'a', u'c'));
  EXPECT_FALSE(Utils::IsCharInRange(u'd', u'a', u'c'));
}

}  // namespace
}  // namespace brevink
