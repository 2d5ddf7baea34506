/*
 * Runs composite formats through Format and FormatList, and single number formats through
 * FormatArg::ToString. The number tests are tables of value, format and expected text that
 * ExpectAll walks, printing the format of a failing row. Output is compared as UTF-8 bytes, while
 * alignment widths count UTF-16 units. A malformed or unsupported format has to raise FormatError
 * rather than give partial text.
 */
#include "platform/base/format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/base/error.hpp"

namespace brevink {
namespace {

BREVINK_ENUM(eElement, None = 0, Jin = 1, Mu = 2)

TEST(Format, ReplacesItemsInAnyOrderAndAllowsSurplusArguments) {
  EXPECT_EQ(Format("{0} + {1} = {2}", 1, 2, 3), "1 + 2 = 3");
  EXPECT_EQ(Format("{1}{0}{1}", "a", "b"), "bab");
  EXPECT_EQ(Format("{0}", 1, 2, 3), "1");
  EXPECT_EQ(Format("no items", 1), "no items");
  // Doubled braces stand for one literal brace, so "{{0}}" gives "{0}" and no argument is needed.
  EXPECT_EQ(Format("{{0}} a}}b {{"), "{0} a}b {");
  EXPECT_EQ(Format("{0}[ff8080]-{1}[-]", 10, 3), "10[ff8080]-3[-]");
  EXPECT_EQ(Format("{0} {1} {2}", true, false, std::string("text")), "True False text");
  EXPECT_EQ(Format("[{0}]", static_cast<const char*>(nullptr)), "[]");
  EXPECT_EQ(Format("{0:F2}", "abc"), "abc");  // texts ignore their format
  // 0xD800 is half of a surrogate pair and has no UTF-8 form, so U+FFFD (EF BF BD) is written in
  // its place.
  EXPECT_EQ(Format("{0}{1}{2}", 'x', u'\u4E2D', char16_t{0xD800}), "x\xE4\xB8\xAD\xEF\xBF\xBD");
}

TEST(Format, AlignmentPadsToUtf16Width) {
  EXPECT_EQ(Format("{0,5}|{0,-5}|", 42), "   42|42   |");
  // U+4E2D takes three bytes but one UTF-16 unit, so a width of 4 adds three blanks.
  EXPECT_EQ(Format("{0,4}", "\xE4\xB8\xAD"), "   \xE4\xB8\xAD");
  EXPECT_EQ(Format("{0,3}", "\xF0\x9F\x98\x80"), " \xF0\x9F\x98\x80");  // one code point, two units
  EXPECT_EQ(Format("{0,2}", "long"), "long");
  // Blanks are accepted after the index and around the alignment. D2 gives "07", and -4 then pads
  // on the right with two blanks.
  EXPECT_EQ(Format("{0 , -4 :D2}|", 7), "07  |");
}

TEST(Format, MalformedFormatsRaiseAndNeverCrash) {
  // Each format gets one argument, so "{1}" fails on its index alone. A blank before the index is
  // refused, although blanks after it are allowed, and huge indexes or widths are refused even
  // though they are well formed.
  const char* bad[] = {"{",    "}",     "a { b", "{1}",     "{a}",       "{0",          "{0:F1", "{ 0}",
                       "{0,}", "{0,-}", "{-1}",  "{0:{1}}", "{1000000}", "{0,1000000}", "{0 x}", "{0,5x}"};
  for (const char* format : bad) EXPECT_THROW(Format(format, 1), FormatError) << format;
  EXPECT_THROW(Format("{0}"), FormatError);
}

TEST(Format, EnumerationsWriteTheirMemberNames) {
  EXPECT_EQ(Format("{0}", eElement::Jin), "Jin");
  // A value without a member falls back to its number.
  EXPECT_EQ(Format("{0}", static_cast<eElement>(42)), "42");
  EXPECT_EQ(Format("{0:D}", eElement::Mu), "2");
  EXPECT_EQ(Format("{0:G}", eElement::Mu), "Mu");
  // Enumerations take D and G here, but not the fixed-point format that integers accept.
  EXPECT_THROW(Format("{0:F1}", eElement::Mu), FormatError);
}

TEST(Format, RunTimeArgumentLists) {
  std::vector<FormatArg> args{FormatArg(5), FormatArg("x"), FormatArg(2.5f)};
  // F0 rounds 2.5 away from zero, so the last item is 3 and not the even 2.
  EXPECT_EQ(FormatList("{1}{0}:{2:F0}", args), "x5:3");
  EXPECT_THROW(FormatList("{3}", args), FormatError);
}

struct NumberCase {
  // Table rows convert plain literals to FormatArg implicitly, and the argument keeps the
  // literal's type, on which the expected text depends.
  FormatArg value;
  const char* format;
  const char* text;
};

void ExpectAll(std::initializer_list<NumberCase> cases) {
  for (const NumberCase& c : cases) EXPECT_EQ(c.value.ToString(c.format), c.text) << "format \"" << c.format << "\"";
}

TEST(Format, IntegersOfEveryWidth) {
  // Hexadecimal follows the width of the argument's type: -1 gives FF as int8_t and FFFFFFFF as
  // int. Custom digits fill from the right, with surplus digits going to the first placeholder, so
  // 12345 in "00-00" gives 123-45. A lone "#" writes nothing for zero, and quotes or a backslash
  // make it literal.
  ExpectAll({
      {5, "", "5"},
      {5, "D2", "05"},
      {-5, "D2", "-05"},
      {123, "d2", "123"},
      {0, "D", "0"},
      {std::numeric_limits<int64_t>::max(), "", "9223372036854775807"},
      {std::numeric_limits<int64_t>::min(), "", "-9223372036854775808"},
      {std::numeric_limits<uint64_t>::max(), "", "18446744073709551615"},
      {static_cast<int8_t>(-1), "X", "FF"},
      {-1, "X", "FFFFFFFF"},
      {static_cast<uint16_t>(255), "x4", "00ff"},
      {1234567, "N0", "1,234,567"},
      {-1234, "N", "-1,234.00"},
      {5, "F1", "5.0"},
      {5, "F", "5.00"},
      {7, "00", "07"},
      {5, "0.0", "5.0"},
      {1234, "G", "1234"},
      {12345, "00-00", "123-45"},
      {5, "00-00", "00-05"},
      {0, "#", ""},
      {5, "'#'0", "#5"},
      {5, "\\#0", "#5"},
  });
}

TEST(Format, FloatsPrintTheirShortestRoundTripForm) {
  // The switch to exponent form depends on the digits as well as the size: 1e7f gives 1E+07, while
  // the larger 16777216 needs all eight digits and stays plain. Negative zero loses its sign, and
  // infinities ignore the format.
  ExpectAll({
      {0.1f, "", "0.1"},
      {1e20f, "", "1E+20"},
      {1.5f, "", "1.5"},
      {-60.0f, "", "-60"},
      {1234567.0f, "", "1234567"},
      {1e7f, "", "1E+07"},
      {16777216.0f, "", "16777216"},
      {0.0001f, "", "0.0001"},
      {0.00001f, "", "1E-05"},
      {1.0f / 3.0f, "", "0.33333334"},
      {std::numeric_limits<float>::max(), "", "3.4028235E+38"},
      {-0.0f, "", "0"},
      {0.1 + 0.2, "", "0.30000000000000004"},
      {1e15, "", "1E+15"},
      {123456789012345.0, "", "123456789012345"},
      {1e-7, "R", "1E-07"},
      {std::numeric_limits<double>::max(), "", "1.7976931348623157E+308"},
      {std::nan(""), "", "NaN"},
      {-std::numeric_limits<double>::infinity(), "F1", "-Infinity"},
  });
}

TEST(Format, FixedAndCustomFormatsRoundHalvesAwayFromZero) {
  // Rounding starts from the shortest decimal form, not from the binary value. That is why 1.005,
  // stored slightly below its decimal text, still gives 1.01, and why F9 pads 0.33333334 with a
  // zero instead of showing further binary digits. A result that rounds to zero drops its minus
  // sign, and a point with no digits after it is left out.
  ExpectAll({
      {2.5, "F0", "3"},
      {-2.5, "F0", "-3"},
      {0.125, "F2", "0.13"},
      {1.005, "F2", "1.01"},  // the shortest form of 1.005 is 1.005
      {2.45f, "F1", "2.5"},
      {-0.04, "F1", "0.0"},
      {999.96f, "f1", "1000.0"},
      {1.0f / 3.0f, "F9", "0.333333340"},
      {1e20f, "F0", "100000000000000000000"},
      {0.006, "F2", "0.01"},
      {0.004, "F2", "0.00"},
      {1234.5, "N1", "1,234.5"},
      {0.5, "N0", "1"},
      {1.25f, "0.0", "1.3"},
      {0.05, "0.0", "0.1"},
      {-0.04, "0.0", "0.0"},
      {-1.25, "0.0", "-1.3"},
      {7.6, "00", "08"},
      {123.0, "00", "123"},
      {1.5, "0.", "2"},
      {2.0, "0.##", "2"},
      {2.5, "0.##", "2.5"},
      {0.5, "#.##", ".5"},
      {12.3456, ".00", "12.35"},
      {3.14159, "x0.00y", "x3.14y"},
      {-3.14159, "x0.00y", "-x3.14y"},
      {123456.0f / 1000.0f, "0.00", "123.46"},
  });
}

TEST(Format, UnsupportedOrWrongNumberFormatsRaise) {
  struct Bad {
    FormatArg value;
    const char* format;
  };
  // Some rows fail because of the value's type, as D and X want integers. Others use custom
  // features that are refused rather than written out wrongly: grouping, percent, sections and
  // exponents.
  const Bad cases[] = {{1.5, "D2"}, {1.5f, "X"},  {1, "Q"},          {1, "F100"},  {1, "#,##0"},
                       {1, "0%"},   {1, "0;(0)"}, {1.0, "0.00E+00"}, {1, "'open"}, {1.5, "G3"}};
  for (const Bad& c : cases) EXPECT_THROW(c.value.ToString(c.format), FormatError) << c.format;
}

}  // namespace
}  // namespace brevink
