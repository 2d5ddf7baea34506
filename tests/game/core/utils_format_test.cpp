/*
 * Checks how Utils turns numbers, levels, durations, sizes, dates, lists and hexadecimal text into
 * strings and back. The number styles and realm names depend on the table held by the shared
 * LocalizationService, so the fixture installs one and a test picks the language before it
 * formats. Case tables pair an input with its exact text, and pin down whether digits are cut or
 * rounded, when trailing zeros go, and on which side of a threshold the unit changes.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "platform/base/error.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

/// An engine whose localisation has the two languages of the number styles.
class UtilsFormatTest : public EngineFixture {
 protected:
  // The table is read from a file in the temporary folder, which as a member is ready before this
  // body runs. The trailing or leading spaces in some English texts are part of the values.
  UtilsFormatTest() {
    auto table = std::make_shared<Localization>(folder.Write("Localization.csv",
                                                             "KEY,Chinese,English\n"
                                                             "ui_1,一,one\nui_2,二,two\nui_jie,阶,stage \n"
                                                             "ui_ceng,层, layer\nui_ceng_full,大圆满, full\n"));
    LocalizationService::Current().SetTable(table);
  }
  // Switches the installed table in place, so the choice holds for later calls in the test. It
  // goes through that table, so a test that removes the table speaks first.
  void Speak(std::string_view language) { LocalizationService::Current().Table()->SetLanguage(language); }

  TempFolder folder;
};

TEST_F(UtilsFormatTest, CountsInTheChineseStyleCutTheirDigits) {
  Speak("Chinese");
  struct Case {
    double number;
    int32_t pointafter;
    std::string_view text;
  };
  // Digits are cut, not rounded: 199999999 is 1.99999999 units of 亿 and gives 1.99亿. Zeros left at
  // the end go too, so 120500 with one digit is 12.0 and becomes 12万. The unit is chosen before
  // rounding: 9999.5 is below 10000 and prints as 10000 without one. Negative numbers get no unit.
  const Case cases[] = {
      {999, 2, "999"},          {9999.5, 2, "10000"},  {10000, 2, "1万"},        {123456, 2, "12.34万"},
      {123456, 0, "12万"},      {120000, 2, "12万"},   {120500, 1, "12万"},      {123456789, 1, "1.2亿"},
      {199999999, 2, "1.99亿"}, {100000000, 2, "1亿"}, {123456, 5, "12.3456万"},  // at most 4 digits after the point
      {-50000, 2, "-50000"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utils::GetNumberStr(c.number, c.pointafter), c.text) << c.number;
}

TEST_F(UtilsFormatTest, CountsInTheEnglishStyleRoundHalvesAwayFromZero) {
  Speak("English");
  struct Case {
    double number;
    int32_t pointafter;
    std::string_view text;
  };
  // 1125 is exactly 1.125K, a true half, and becomes 1.13K; rounding to even would give 1.12K. A
  // whole result drops its decimals (2K) but a fractional one keeps its zeros (1.50K). M starts
  // later than a million: 1500000 is still 1500K while 10000000 is 10M. Asking for 7 digits leaves
  // none, so 1.999 becomes 2K.
  const Case cases[] = {
      {999, 2, "999"},     {10000, 2, "10K"},      {123456, 2, "123.46K"}, {2000, 2, "2K"},
      {1500, 2, "1.50K"},  {1500000, 2, "1500K"},  {1125, 2, "1.13K"},     {1234, 1, "1.2K"},
      {123456, 0, "123K"}, {12345678, 1, "12.3M"}, {10000000, 2, "10M"},   {1999, 7, "2K"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utils::GetNumberStr(c.number, c.pointafter), c.text) << c.number;
}

TEST_F(UtilsFormatTest, BarNumbersChangeUnitAboveEachThreshold) {
  Speak("English");
  EXPECT_EQ(Utils::GetBattleNumberStr(1000), "1000");
  // A unit is used only above its threshold, so 1000 stays plain and 1001 becomes 1.00K. Two
  // decimals are kept up to ten units and one beyond that: 10000 is 10.00K, 10001 is 10.0K.
  EXPECT_EQ(Utils::GetBattleNumberStr(1001), "1.00K");
  EXPECT_EQ(Utils::GetBattleNumberStr(10000), "10.00K");
  EXPECT_EQ(Utils::GetBattleNumberStr(10001), "10.0K");
  EXPECT_EQ(Utils::GetBattleNumberStr(1234567), "1.23M");
  EXPECT_EQ(Utils::GetBattleNumberStr(12345678), "12.3M");
  EXPECT_EQ(Utils::GetBattleNumberStr(12.5f), "13");
  Speak("Chinese");
  // The Chinese style has the same strict threshold, unlike GetNumberStr, which already turns
  // 10000 into 1万.
  EXPECT_EQ(Utils::GetBattleNumberStr(10000), "10000");
  EXPECT_EQ(Utils::GetBattleNumberStr(50000), "5.00万");
  EXPECT_EQ(Utils::GetBattleNumberStr(123456), "12.3万");
  EXPECT_EQ(Utils::GetBattleNumberStr(150000000), "1.50亿");
  EXPECT_EQ(Utils::GetBattleNumberStr(2e9f), "20.0亿");
}

TEST_F(UtilsFormatTest, BigNumbersRunThroughTheLetterSuffixes) {
  EXPECT_EQ(Utils::GetBigNumberStr(1000), "1000");
  EXPECT_EQ(Utils::GetBigNumberStr(1000.5), "1.00K");
  EXPECT_EQ(Utils::GetBigNumberStr(-2500), "-2.50K");
  EXPECT_EQ(Utils::GetBigNumberStr(1e6), "1000.00K");  // above, not at, a power
  EXPECT_EQ(Utils::GetBigNumberStr(2.5e12), "2.50T");
  // The two-letter codes follow K, M, B and T, the first four powers of 1000. 5e15 is 5 × 1000^5,
  // so it takes the first code, AA, and 1000^6 takes AB.
  EXPECT_EQ(Utils::GetBigNumberStr(5e15), "5.00AA");
  EXPECT_EQ(Utils::GetBigNumberStr(5e18), "5.00AB");
  EXPECT_EQ(Utils::GetBigNumberStr(2e93), "2.00BA");  // 1000^31: the 27th two-letter code
}

TEST_F(UtilsFormatTest, NumbersOutsideTheUsualRangeStillGiveAText) {
  const double kInfinity = std::numeric_limits<double>::infinity();
  for (std::string_view language : {"English", "Chinese"}) {
    Speak(language);
    // The values cover no number at all, both infinities, magnitudes far beyond 64-bit integers,
    // and 5e9, which is beyond 32-bit ones. Only a non-empty text is required, since the wording
    // is not fixed here.
    for (double number : {kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN(), 1e300, -1e300, 5e9}) {
      // One digit count lies below zero and one above the four digits that the Chinese style can
      // show.
      for (int32_t pointafter : {-1, 0, 9}) EXPECT_FALSE(Utils::GetNumberStr(number, pointafter).empty()) << number;
      EXPECT_FALSE(Utils::GetBattleNumberStr(static_cast<float>(number)).empty()) << number;
      EXPECT_FALSE(Utils::GetBigNumberStr(number).empty()) << number;
    }
  }
  // 1000^102 is 1e306, which leaves 150. Less the four single letters that is the 98th code: three
  // full runs of 26 and then the 20th letter, hence DT. Chinese is still the current language, and
  // the suffix stays in letters.
  EXPECT_EQ(Utils::GetBigNumberStr(1.5e308), "150.00DT");  // the last suffix reached: 1000^102
  EXPECT_EQ(Utils::ToStringCount(1.5f, 500), Utils::ToStringCount(1.5f, 99));
}

TEST_F(UtilsFormatTest, NumeralsAndRealmStagesComeFromTheLocalisation) {
  Speak("Chinese");
  EXPECT_EQ(Utils::GetNumberUpperString(2), "二");
  // Ten levels make one stage: nine numbered layers and a tenth with its own word. Level 10
  // therefore ends stage one and level 11 opens stage two.
  EXPECT_EQ(Utils::GetJieInfoFromLv(1), "一阶一层");
  EXPECT_EQ(Utils::GetJieInfoFromLv(10), "一阶大圆满");
  EXPECT_EQ(Utils::GetJieInfoFromLv(11), "二阶一层");
  LocalizationService::Current().SetTable(nullptr);  // keys stand for themselves
  // With no table the keys show how the text is built: level 12 is stage 2, layer 2, so the key
  // ui_2 appears twice, before ui_jie and before ui_ceng.
  EXPECT_EQ(Utils::GetJieInfoFromLv(12), "ui_2ui_jieui_2ui_ceng");
}

TEST_F(UtilsFormatTest, DecimalsDurationsAndSizes) {
  EXPECT_EQ(Utils::ToString1(2.0f), "2");
  EXPECT_EQ(Utils::ToString1(2.5f), "2.5");
  // 2.25, 2.5 and 0.125 are exact in binary, so these are true halves and show rounding away from
  // zero.
  EXPECT_EQ(Utils::ToString1(2.25f), "2.3");
  EXPECT_EQ(Utils::ToStringCount(1.5f, 3), "1.5");
  EXPECT_EQ(Utils::ToStringCount(2.0f, 3), "2");
  // Only zeros after the point are dropped; those of 100 must stay.
  EXPECT_EQ(Utils::ToStringCount(100.0f, 2), "100");
  EXPECT_EQ(Utils::ToStringCount(2.5f, 0), "3");
  EXPECT_EQ(Utils::ToStringCount(0.125f, 2), "0.13");

  // Hours run on past 24 and are not turned into days: 360000 / 3600 is 100.
  EXPECT_EQ(Utils::SecondToTime(360000), "100:00:00");
  EXPECT_EQ(Utils::SecondToTime(3661), "01:01:01");
  // Starting from -1 shows that the three outputs are written. A negative duration gives zeros,
  // not negative parts.
  int32_t h = -1, m = -1, s = -1;
  Utils::ConvertTotalSecondsToHMS(3725, h, m, s);
  EXPECT_EQ(std::tie(h, m, s), std::make_tuple(1, 2, 5));
  Utils::ConvertTotalSecondsToHMS(-5, h, m, s);
  EXPECT_EQ(std::tie(h, m, s), std::make_tuple(0, 0, 0));

  EXPECT_EQ(Utils::GetFileSizeStr(0), "0B");
  EXPECT_EQ(Utils::GetFileSizeStr(1023), "1023B");
  EXPECT_EQ(Utils::GetFileSizeStr(1024), "1.0KB");
  EXPECT_EQ(Utils::GetFileSizeStr(1536), "1.5KB");
  EXPECT_EQ(Utils::GetFileSizeStr(1048576), "1.0MB");
  // The operand is widened before the shift because 5 × 2^30 does not fit in 32 bits.
  EXPECT_EQ(Utils::GetFileSizeStr(int64_t{5} << 30), "5.0GB");
}

TEST_F(UtilsFormatTest, DatesReadAndWriteTheirOneForm) {
  EXPECT_TRUE(Utils::IsValidTimeString("2024-05-01 08:30:00"));
  EXPECT_TRUE(Utils::IsValidTimeString("2024-05-01 23:59:59"));  // hours past 12 despite "hh"
  EXPECT_FALSE(Utils::IsValidTimeString(""));
  EXPECT_FALSE(Utils::IsValidTimeString("2024-02-30 00:00:00"));
  EXPECT_FALSE(Utils::IsValidTimeString("not a date"));
  EXPECT_EQ(Utils::GetTimeFromString("2024-05-01 08:30:07"), DateTime(2024, 5, 1, 8, 30, 7));
  // Text that IsValidTimeString would answer with false raises here, so callers with unchecked
  // text should ask first.
  EXPECT_THROW(Utils::GetTimeFromString("2024-13-01 00:00:00"), ParseError);

  EXPECT_EQ(Utils::GetStringFromDateTime(DateTime(2024, 5, 1, 18, 3, 9), false), "2024-05-01 18:03:09");
  EXPECT_EQ(Utils::GetStringFromDateTime(DateTime(2024, 5, 1, 18, 3, 9), true), "2024-05-01");
  // The year is written without padding, unlike the month and the day.
  EXPECT_EQ(Utils::GetStringFromDateTime(DateTime(987, 1, 2), true), "987-01-02");
}

TEST_F(UtilsFormatTest, ListsKeepEmptyPartsAndNamesLoseUnderscores) {
  // Empty text means no parts, while a lone comma separates two empty ones. ListToString gives the
  // empty text for an empty list, so that case survives the trip there and back.
  EXPECT_TRUE(Utils::StringToList("").empty());
  EXPECT_EQ(Utils::StringToList("a,,b"), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(Utils::StringToList(","), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(Utils::ListToString({}), "");
  EXPECT_EQ(Utils::ListToString({"a", "", "b"}), "a,,b");
  EXPECT_EQ(Utils::GetFilteredName("_云__海_"), "云海");
}

TEST_F(UtilsFormatTest, HexadecimalTextsToBytes) {
  EXPECT_EQ(Utils::GetBytesFromHexString("0aFf"), (Bytes{10, 255}));
  EXPECT_EQ(Utils::GetBytesFromHexString("0aF"), (Bytes{10}));   // a trailing odd digit is ignored
  EXPECT_EQ(Utils::GetBytesFromHexString("0a中"), (Bytes{10}));  // counted in UTF-16 units
  EXPECT_TRUE(Utils::GetBytesFromHexString("").empty());
  // Bad digits raise when they belong to a complete pair. 中中 is two UTF-16 units and so one pair,
  // whereas the single 中 above is a left-over half and is ignored.
  for (std::string_view bad : {"0g", "ab0x", "中中", " 0a"}) {
    EXPECT_THROW(Utils::GetBytesFromHexString(bad), ArgumentError) << bad;
  }
  EXPECT_EQ(Utils::GetHexDigit(0), u'0');
  EXPECT_EQ(Utils::GetHexDigit(15), u'F');
  // Values outside 0 to 15 give the null character instead of raising.
  EXPECT_EQ(Utils::GetHexDigit(16), u'\0');
  EXPECT_EQ(Utils::GetHexDigit(-1), u'\0');
  EXPECT_EQ(Utils::GetHexDigitValue(u'a'), 10);
  EXPECT_EQ(Utils::GetHexDigitValue(u'F'), 15);
  EXPECT_EQ(Utils::GetHexDigitValue(u'G'), 16);  // not validated
  EXPECT_TRUE(Utils::IsHexDigit(u'f'));
  EXPECT_FALSE(Utils::IsHexDigit(u'g'));
}

}  // namespace
}  // namespace brevink
