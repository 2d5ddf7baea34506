#include "platform/base/text.hpp"

#include <gtest/gtest.h>

namespace brevink {
namespace {

using Pieces = std::vector<std::string>;

TEST(Text, SplitKeepsEveryEmptyPiece) {
  EXPECT_EQ(Split("", ','), Pieces{""});
  EXPECT_EQ(Split("a", ','), Pieces{"a"});
  EXPECT_EQ(Split("1,,3", ','), (Pieces{"1", "", "3"}));
  EXPECT_EQ(Split("1,2,", ','), (Pieces{"1", "2", ""}));
  EXPECT_EQ(Split(",", ','), (Pieces{"", ""}));
  EXPECT_EQ(Split("a|b c", '|'), (Pieces{"a", "b c"}));
  EXPECT_EQ(SplitAny("x\r\ny\rz", "\r\n"), (Pieces{"x", "", "y", "z"}));
  EXPECT_EQ(Join({"a", "", "b"}, ","), "a,,b");
  EXPECT_EQ(Join({}, ","), "");
}

TEST(Text, TrimRemovesAsciiAndUnicodeSpacesOnly) {
  EXPECT_EQ(Trim("  a b \t\r\n"), "a b");
  EXPECT_EQ(Trim("\u3000名字\u00A0"), "名字");
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(TrimStart("  x "), "x ");
  EXPECT_EQ(TrimEnd("  x "), "  x");
  // U+4E00 shares no bytes' meaning with a space, and a lone continuation byte is kept.
  EXPECT_EQ(Trim("\xE4\xB8\x80"), "\xE4\xB8\x80");
  EXPECT_EQ(Trim(" \x80 "), "\x80");
}

TEST(Text, CaseInsensitiveComparisonFoldsAsciiLettersOnly) {
  EXPECT_TRUE(EqualsIgnoreCase("English", "ENGLISH"));
  EXPECT_FALSE(EqualsIgnoreCase("English", "Englis"));
  EXPECT_FALSE(EqualsIgnoreCase("\xC3\xA9", "\xC3\x89"));  // é and É: beyond ASCII
  EXPECT_LT(CompareIgnoreCase("apple", "Banana"), 0);
  EXPECT_GT(CompareIgnoreCase("b", "A"), 0);
  EXPECT_LT(CompareIgnoreCase("ab", "ABC"), 0);
  EXPECT_EQ(ToLower("IOS Tap-1"), "ios tap-1");
  EXPECT_EQ(ToUpper("ios 名"), "IOS 名");
}

TEST(Text, Utf8CountsAndRepairs) {
  const std::string mixed = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";  // a, é, 中, 😀
  EXPECT_TRUE(IsValidUtf8(mixed));
  EXPECT_EQ(CountCodePoints(mixed), 4u);
  EXPECT_EQ(CountUtf16Units(mixed), 5u);
  EXPECT_EQ(Utf8Prefix(mixed, 3), "a\xC3\xA9\xE4\xB8\xAD");
  EXPECT_EQ(Utf8Prefix(mixed, 10), mixed);
  EXPECT_EQ(Utf8Prefix(mixed, 0), "");

  struct Case {
    std::string text;
    std::string repaired;
  };
  const std::string fffd = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"ab\xFF"
       "c",
       "ab" + fffd + "c"},  // a byte that never starts a sequence
      {"\xE4\xB8", fffd},   // cut short at the end
      {"\xC0\xAF"
       "x",
       fffd + "x"},            // overlong "/"
      {"\xED\xA0\x80", fffd},  // a UTF-16 surrogate
      {"\xE4\xB8"
       "Z",
       fffd + "Z"},  // cut short before ASCII
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(IsValidUtf8(c.text));
    EXPECT_EQ(ReplaceInvalidUtf8(c.text), c.repaired);
    EXPECT_EQ(CountCodePoints(c.text), CountCodePoints(c.repaired));
  }
  EXPECT_EQ(Utf8Prefix("\xFF\xFFok", 1), fffd);
}

TEST(Text, Utf16ConversionPairsSurrogatesAndReplacesLoneOnes) {
  EXPECT_EQ(Utf8ToUtf16("a\xF0\x9F\x98\x80"), (std::u16string{u'a', 0xD83D, 0xDE00}));
  EXPECT_EQ(Utf16ToUtf8(u"\u4E2D\U0001F600"), "\xE4\xB8\xAD\xF0\x9F\x98\x80");
  EXPECT_EQ(Utf16ToUtf8(std::u16string{0xD83D, u'x'}), "\xEF\xBF\xBDx");
  EXPECT_EQ(Utf8ToUtf16("\xFF"), std::u16string{0xFFFD});
}

}  // namespace
}  // namespace brevink
