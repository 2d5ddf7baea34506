/*
 * Pins down how mark-up text becomes coloured characters and how a label turns those characters
 * into lines, a printed size and quads. The parser tests call ParseMarkup and StripMarkup
 * directly, with no engine. The label tests build a label on an engine object, set the font size
 * or text, and read the measurements straight back without stepping a frame. Quads differ: they
 * are refilled by UpdateGeometry, so a change of colour, effect or visible count is followed by
 * that call before the geometry is read.
 */
#include "platform/widgets/label.hpp"

#include <gtest/gtest.h>

#include "platform/engine/transform.hpp"
#include "platform/widgets/markup.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

struct MarkupCase {
  const char* text;
  const char* printed;
  int first_colored;  // index of the first character with a mark-up colour, -1 for none
  int colored_count;
};

class MarkupTest : public testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupTest, PrintsTextAndColoursTaggedCharacters) {
  const MarkupCase& c = GetParam();
  auto styled = ParseMarkup(c.text);
  EXPECT_EQ(StripMarkup(c.text), c.printed);
  // Stays -1 when no character carries a colour, which is the value the table uses for such cases.
  int first = -1;
  int count = 0;
  for (std::size_t index = 0; index < styled.size(); ++index) {
    if (!styled[index].color) continue;
    if (first < 0) first = static_cast<int>(index);
    ++count;
  }
  EXPECT_EQ(first, c.first_colored);
  EXPECT_EQ(count, c.colored_count);
}

// Indices count printed characters, not bytes: in the Chinese case the coloured character is index
// 1 although the first one takes three bytes. A bracket that holds neither six hex digits nor a
// lone dash is printed as it stands, while a stray [-] vanishes. A tag left open colours to the
// end, so "x[00ff00]open" gives 4 from index 1. The invalid byte 0xff becomes one U+FFFD
// character, which puts b at index 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkupTest,
    testing::Values(MarkupCase{"plain", "plain", -1, 0}, MarkupCase{"[ff0000]red[-] rest", "red rest", 0, 3},
                    MarkupCase{"a[FFcc00]bc[-]", "abc", 1, 2}, MarkupCase{"x[00ff00]open", "xopen", 1, 4},
                    MarkupCase{"[3.2% - 4%]", "[3.2% - 4%]", -1, 0}, MarkupCase{"[1 - 5]", "[1 - 5]", -1, 0},
                    MarkupCase{"[-]stray", "stray", -1, 0}, MarkupCase{"[gg0000]x", "[gg0000]x", -1, 0},
                    MarkupCase{"[ff0000][00ff00]a[-]b[-]c", "abc", 0, 2},
                    MarkupCase{"\u4f60[ff0000]\u597d[-]", "\u4f60\u597d", 1, 1},
                    MarkupCase{"a\xff[ff0000]b", "a\ufffdb", 2, 1}));

TEST(MarkupColour, NestedTagsReturnToTheOuterColour) {
  // Tags stack: [-] removes the innermost colour, so a is green and b falls back to red.
  auto styled = ParseMarkup("[ff0000][00ff00]a[-]b");
  ASSERT_EQ(styled.size(), 2u);
  EXPECT_EQ(*styled[0].color, (Color{0, 1, 0}));
  EXPECT_EQ(*styled[1].color, (Color{1, 0, 0}));
}

class LabelTest : public EngineFixture {
 protected:
  Handle<Label> MakeLabel(eLabelOverflow overflow, int width = 100, int height = 100) {
    auto object = engine.CreateObject("label");
    auto label = object->AddComponent<Label>();
    label->SetDimensions(width, height);
    label->SetOverflow(overflow);
    return label;
  }
};

TEST_F(LabelTest, MeasuresLatinAtHalfAndChineseAtFullSize) {
  auto label = MakeLabel(eLabelOverflow::ResizeFreely);
  label->SetFontSize(20);
  label->SetText("Hello");
  // Five Latin letters at half of 20 give 5 × 10 = 50. The next text reaches the same 50 with two
  // full-size characters and one half: 20 + 20 + 10.
  EXPECT_EQ(label->PrintedSize(), (Vector2{50, 20}));
  label->SetText("你好a");
  EXPECT_EQ(label->PrintedSize(), (Vector2{50, 20}));
  EXPECT_EQ(label->Width(), 50);
  // Tags take no width. The lines are 20 and 40 wide, the space counting as a letter, and the
  // wider one sets the printed width.
  label->SetText("[ff0000]ab[-]\ncd e");
  EXPECT_EQ(label->PrintedSize(), (Vector2{40, 40}));
  EXPECT_EQ(label->LineCount(), 2);
}

TEST_F(LabelTest, PrintedSizeIsReadyAtOnceWhileInactive) {
  auto label = MakeLabel(eLabelOverflow::ResizeHeight, 100);
  label->Object().SetActive(false);
  label->SetFontSize(20);
  label->SetSpacing(0, 4);
  // 25 letters of 10 with spaces break into lines of at most 100.
  label->SetText("aaaa bbbb cccc dddd eeee");
  // "aaaa bbbb" is 90 wide, and a further space and letter would make 110, so the lines hold two,
  // two and one words.
  EXPECT_EQ(label->LineCount(), 3);
  EXPECT_EQ(label->PrintedSize().y, 3 * 20 + 2 * 4);
  EXPECT_EQ(label->Height(), 68);
  // The space at which the line broke keeps its slot in Printed(), so "c" is at 4 + 1 + 4 + 1 =
  // 10. Its x of -50 is the left edge of a 100 wide label centred on its object.
  EXPECT_EQ(label->Printed()[10].line, 1);  // "c" starts the second line
  EXPECT_EQ(label->Printed()[10].position.x, -50);
}

TEST_F(LabelTest, WrapsChineseAnywhereAndBreaksLongWords) {
  auto label = MakeLabel(eLabelOverflow::ResizeHeight, 60);
  label->SetFontSize(20);
  label->SetText("一二三四五");
  // Three characters of 20 fill the width of 60 and two remain, with no space needed to break at.
  EXPECT_EQ(label->LineCount(), 2);
  label->SetText("abcdefghij");
  // A word of 100 has no break point, so it is cut after six letters.
  EXPECT_EQ(label->LineCount(), 2);
  EXPECT_EQ(label->PrintedSize().x, 60);
}

TEST_F(LabelTest, ClampDropsLinesPastHeightAndMaxLines) {
  auto label = MakeLabel(eLabelOverflow::ClampContent, 40, 45);
  label->SetFontSize(20);
  label->SetText("aaaa bbbb cccc");
  // The three words need a line each, as the width is 40. A height of 45 holds two lines of 20; a
  // third would need 60.
  EXPECT_EQ(label->LineCount(), 2);
  label->SetMaxLines(1);
  EXPECT_EQ(label->LineCount(), 1);
}

TEST_F(LabelTest, ShrinkLowersTheFontUntilTheTextFits) {
  auto label = MakeLabel(eLabelOverflow::ShrinkContent, 100, 20);
  label->SetFontSize(20);
  // The height of 20 rules out a second line at any size above 10, so the font has to drop until
  // all twelve letters fit on one line.
  label->SetText("abcdefghijkl");  // 120 wide at 20; one line of 12 × 8 = 96 at 16
  EXPECT_EQ(label->FinalFontSize(), 16);
  EXPECT_EQ(label->LineCount(), 1);
}

TEST_F(LabelTest, ModifierChangesTheTextThatIsLaidOut) {
  auto label = MakeLabel(eLabelOverflow::ResizeFreely);
  label->SetText("ab");
  label->SetTextModifier([](const std::string& text) { return text + text; });
  // The modifier's result is kept apart from the text that was set, so Text() still returns the
  // raw string.
  EXPECT_EQ(label->ProcessedText(), "abab");
  EXPECT_EQ(label->Text(), "ab");
}

TEST_F(LabelTest, FillsOneQuadPerVisibleCharacterWithMarkupColour) {
  auto label = MakeLabel(eLabelOverflow::ResizeFreely);
  label->SetText("a [0000ff]b");
  label->SetColor(color::Red);
  ASSERT_TRUE(label->UpdateGeometry());
  const auto& geometry = label->Geometry();
  // The space gets no quad, so two letters give 2 × 4 vertices, and index 4 is the first vertex of
  // b. Its mark-up colour replaces the label's red instead of being multiplied with it, which
  // would give black.
  ASSERT_EQ(geometry.vertices.size(), 8u);
  EXPECT_EQ(geometry.colors[0], color::Red);
  EXPECT_EQ(geometry.colors[4], color::Blue);
  label->SetEffect(eLabelEffect::Outline);
  label->UpdateGeometry();
  // An outline adds four copies of the quads to the original ones, hence the factor of 5.
  EXPECT_EQ(label->Geometry().vertices.size(), 8u * 5);
  label->SetVisibleCharacters(1);
  label->SetEffect(eLabelEffect::None);
  label->UpdateGeometry();
  EXPECT_EQ(label->Geometry().vertices.size(), 4u);
}

}  // namespace
}  // namespace brevink
