#include "platform/base/text.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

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

// The pieces as a plain search from separator to separator finds them, to hold every form against.
Pieces ReferencePieces(std::string_view text, std::string_view separators) {
  Pieces pieces(1);
  for (char c : text) {
    if (separators.find(c) != std::string_view::npos)
      pieces.emplace_back();
    else
      pieces.back() += c;
  }
  return pieces;
}

TEST(Text, EveryFormOfTheSplitterGivesTheSamePieces) {
  // Every text of up to six characters of "a", "," and "|": separators at either end, alone, in a row.
  std::vector<std::string> texts = {""};
  for (std::size_t from = 0; texts[from].size() < 6; ++from)
    for (char c : {'a', ',', '|'}) texts.push_back(texts[from] + c);
  for (const std::string& text : texts) {
    SCOPED_TRACE("\"" + text + "\"");
    const Pieces expected = ReferencePieces(text, ",");
    EXPECT_EQ(Split(text, ','), expected);
    const TextPieces view = SplitView(text, ',');
    EXPECT_EQ(Pieces(view.begin(), TextPieces::iterator()), expected);
    EXPECT_EQ(view.Count(), expected.size());
    // Into fills what fits, counts all, and leaves the rest of its array alone.
    std::array<std::string_view, 3> first = {"x", "x", "x"};
    ASSERT_EQ(view.Into(first), expected.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], i < expected.size() ? expected[i] : "x");
    EXPECT_EQ(SplitAny(text, ",|"), ReferencePieces(text, ",|"));
    EXPECT_EQ(TextPieces(text, ",|").Count(), ReferencePieces(text, ",|").size());
    EXPECT_EQ(SplitAny(text, "|"), ReferencePieces(text, "|"));
    EXPECT_EQ(SplitAny(text, ""), Pieces{text});
  }
  // A view's pieces point into the text itself.
  const std::string text = "ab,cd";
  EXPECT_EQ((*++SplitView(text, ',').begin()).data(), text.data() + 3);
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
