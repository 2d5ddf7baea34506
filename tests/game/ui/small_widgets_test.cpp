/*
 * Exercises several small UI components that do not depend on each other, each on objects created
 * afresh in the fixture's engine. Settings are written straight into public fields, then the
 * method under test is called directly or, where behaviour runs over time, the clock is stepped.
 * The last group shares a holder object with one child and watches which of them is switched on or
 * off as inputs change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/label_modifier.hpp"
#include "game/ui/multi_input_activator.hpp"
#include "game/ui/ui_polygon.hpp"
#include "game/ui/widget_motion.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/tweener.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class SmallWidgetsTest : public EngineFixture {};

// Compares axis by axis, with room for expected values rounded to three decimals, and names the
// failing axis in the message.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
  EXPECT_NEAR(actual.z, expected.z, 1e-3) << "z";
}

TEST_F(SmallWidgetsTest, PolygonDrawsOneQuadPerAxisFromTheCentre) {
  auto polygon = engine.CreateObject("radar")->AddComponent<UIPolygon>();
  polygon->SetDimensions(100, 100);  // drawing rectangle -50..50 around the pivot
  polygon->_axes_fill_amount = {1, 0.5f, 0};
  int post_fill_before = -1;
  polygon->SetPostFill([&](Widget&, int before, auto&, auto&, auto&) { post_fill_before = before; });
  // The lists are not empty on entry, because OnFill must append and not overwrite. Three axes of
  // four vertices make 2 + 12 = 14, and the post-fill callback is told the count from before, 2.
  std::vector<Vector3> vertices(2);  // already holding two
  std::vector<Vector2> uvs(2);
  std::vector<Color> colors(2);
  polygon->OnFill(vertices, uvs, colors);
  ASSERT_EQ(vertices.size(), 14u);
  EXPECT_EQ(post_fill_before, 2);
  // Axis 0 at 90° filled fully: the top edge; axis 1 at 210° half filled; axis 2 at 330° empty.
  const Vector3 centre{0, 0, 0};
  const Vector3 top{0, 50, 0};
  // Half of the radius 50 at 210 degrees: 25 * cos = -21.651 and 25 * sin = -12.5.
  const Vector3 lower_left{-21.651f, -12.5f, 0};
  // Each quad runs centre, the next axis's point, its own point, and its own point again, so it is
  // really a triangle. The last axis wraps round to the first, which puts top in the third quad;
  // an empty axis has its point at the centre.
  const std::vector<Vector3> expected{centre,     lower_left, top,    top, centre, centre,
                                      lower_left, lower_left, centre, top, centre, centre};
  for (std::size_t i = 0; i < expected.size(); ++i) ExpectNear(vertices[i + 2], expected[i]);
  EXPECT_EQ(uvs[2], Vector2(0.5f, 0.5f));
  // Index 4 is the two earlier entries plus the third vertex of the first quad.
  EXPECT_NEAR(uvs[4].y, 1, 1e-6);  // the top axis's texture point

  // Without axes nothing is appended. The vertices are cleared first so that this shows as an
  // empty list.
  polygon->_axes_fill_amount.clear();
  vertices.clear();
  polygon->OnFill(vertices, uvs, colors);
  EXPECT_TRUE(vertices.empty());
}

TEST_F(SmallWidgetsTest, PlaceholderHoldsFixedInvisibleGeometry) {
  auto placeholder = engine.CreateObject("placeholder")->AddComponent<UIRenderQueuePlaceholder>();
  ASSERT_TRUE(placeholder->mainTexture());
  EXPECT_EQ(placeholder->mainTexture()->Width(), 0);
  // The widget holds four vertices although it neither fills geometry nor reports an update.
  EXPECT_FALSE(placeholder->FillsGeometry());
  EXPECT_FALSE(placeholder->UpdateGeometry());
  EXPECT_EQ(placeholder->Geometry().vertices.size(), 4u);
  EXPECT_EQ(placeholder->Geometry().vertices[3], Vector3(4, 0, 0));
  placeholder->SetMainTexture(MakeRef<Texture>());
  EXPECT_EQ(placeholder->MainTexture(), placeholder->mainTexture());
}

TEST_F(SmallWidgetsTest, LabelModifiersWorkOnCharactersNotBytes) {
  auto object = engine.CreateObject("title");
  auto label = object->AddComponent<Label>();
  auto modifier = object->AddComponent<UILabelModifierExtension>();
  modifier->_modifier = UILabelModifierExtension::eModifier::QuanJiaoUpper;
  // Awake is called by hand before the text is set, so that the label's processed text passes
  // through the modifier.
  modifier->Awake();
  label->SetText("abc-Z");
  // Letters become full-width capitals, which lie 0xFEE0 above their ASCII capitals: A, 0x41,
  // gives U+FF21. The hyphen is not a letter and stays.
  EXPECT_EQ(label->ProcessedText(), "\uFF21\uFF22\uFF23-\uFF3A");

  modifier->_modifier = UILabelModifierExtension::eModifier::ForceSplit;
  // A zero-width space goes between neighbouring characters, with none after the last.
  EXPECT_EQ(modifier->Modify("名字x"), "名\u200B字\u200Bx");
  // The emoji takes four bytes in UTF-8, and a split between bytes would destroy it.
  EXPECT_EQ(modifier->Modify("a😀"), "a\u200B😀");
  EXPECT_EQ(modifier->Modify(""), "");
  // A mode outside the enumeration returns the text unchanged.
  modifier->_modifier = static_cast<UILabelModifierExtension::eModifier>(5);
  EXPECT_EQ(modifier->Modify("kept"), "kept");
}

TEST_F(SmallWidgetsTest, ShowAndHideTakeTimeInProportionToTheWayLeft) {
  auto object = engine.CreateObject("panel");
  auto widget = object->AddComponent<Widget>();
  auto show_hide = object->AddComponent<WidgetShowHide>();
  show_hide->_pos_show = {0, 100, 0};
  show_hide->_pos_hide = {0, -100, 0};
  // The value runs from 0, hidden, to 100, shown, and sets both position and alpha. At 40 the y is
  // -100 + 0.4 * 200 = -20 and the alpha is 0.4.
  show_hide->_cur_value = 40;
  StepFrames(1);
  EXPECT_EQ(object->Transform().LocalPosition(), Vector3(0, -20, 0));
  EXPECT_FLOAT_EQ(widget->Alpha(), 0.4f);

  show_hide->Show();  // 60 points at 400 a second: 0.15 s
  // After 0.12 s the value has gained 48 and stands near 88. The next 0.05 s would carry it to
  // 108, so the exact 100 below shows that it stops at the bound.
  StepSeconds(0.12f, 0.01f);
  EXPECT_LT(show_hide->_cur_value, 100);
  StepSeconds(0.05f, 0.01f);
  EXPECT_EQ(show_hide->_cur_value, 100);
  EXPECT_EQ(object->Transform().LocalPosition(), Vector3(0, 100, 0));

  // Puts the panel back part of the way, so that hiding has 40 points to cover and not 100.
  show_hide->OnValueUpdate(40);
  show_hide->Hide();  // 40 points at 600 a second: about 0.067 s
  StepSeconds(0.05f, 0.01f);
  EXPECT_GT(show_hide->_cur_value, 0);
  StepSeconds(0.03f, 0.01f);
  EXPECT_EQ(show_hide->_cur_value, 0);
  EXPECT_FLOAT_EQ(widget->Alpha(), 0);
}

TEST_F(SmallWidgetsTest, RandomDriftStaysWithinItsRange) {
  auto object = engine.CreateObject("cloud");
  object->Transform().SetLocalPosition({3, 4, 0});
  auto drift = object->AddComponent<TweenRandomFloat>();
  drift->_tween = object->AddComponent<TweenPosition>();
  drift->_float_x = 5;
  drift->_float_y = 2;
  // Target and duration are drawn at random, so the limits are checked over many draws.
  for (int i = 0; i < 20; ++i) {
    drift->RefreshTween();
    // The target is bounded around the local origin, not around the start: from y = 4 it still
    // lies within -2..2.
    EXPECT_LE(std::abs(drift->_tween->To().x), 5);
    EXPECT_LE(std::abs(drift->_tween->To().y), 2);
    EXPECT_GE(drift->_tween->Duration(), 2.5f);
    EXPECT_LE(drift->_tween->Duration(), 3.5f);
  }
  EXPECT_EQ(drift->_tween->From(), Vector3(3, 4, 0));
  EXPECT_TRUE(drift->_tween->Enabled());
}

TEST_F(SmallWidgetsTest, CircleTakesTheDirectChildrenInOrder) {
  auto object = engine.CreateObject("ring");
  auto circle = object->AddComponent<SetCircle>();
  auto first = engine.CreateObject("first", &object->Transform());
  // A child of a child must not be collected, so the count below stays at two.
  engine.CreateObject("grandchild", &first->Transform());
  auto second = engine.CreateObject("second", &object->Transform());
  circle->SetSubItems();
  ASSERT_EQ(circle->_sub_items.size(), 2u);
  EXPECT_EQ(circle->_sub_items[1]->Object().Name(), "second");
}

TEST_F(SmallWidgetsTest, CirclePlacesItsItemsClockwiseFromTheTop) {
  auto object = engine.CreateObject("ring");
  auto circle = object->AddComponent<SetCircle>();
  circle->_radius = 10;
  std::vector<Handle<GameObject>> items;
  for (int index = 0; index < 4; ++index) items.push_back(engine.CreateObject("item", &object->Transform()));
  // Gathers the children that SetSubItemCircle then places, so it has to run first.
  circle->SetSubItems();
  circle->SetSubItemCircle();
  // Item k of 4 stands at 90 - 90k degrees: top, right, bottom, left.
  const float expected[4][2] = {{0, 10}, {10, 0}, {0, -10}, {-10, 0}};
  for (int index = 0; index < 4; ++index) {
    // Sine and cosine of a right angle are not exact in floating point, hence the tolerance.
    EXPECT_NEAR(items[index]->Transform().LocalPosition().x, expected[index][0], 1e-4);
    EXPECT_NEAR(items[index]->Transform().LocalPosition().y, expected[index][1], 1e-4);
  }
}

class MultiInputActivatorTest : public EngineFixture {
 protected:
  // The members are initialised before this body runs, in the order they are declared below: the
  // activator and the child both need the holder. The child starts inactive to agree with the
  // output being false.
  MultiInputActivatorTest() {
    activator->_inputs = {{1, false}, {2, false}};
    activator->_mode = MultiInputActivator::eCalculateMode::Or;
    activator->_output_active = false;
    child->SetActive(false);
  }
  Handle<GameObject> holder = engine.CreateObject("holder");
  Handle<MultiInputActivator> activator = holder->AddComponent<MultiInputActivator>();
  Handle<GameObject> child = engine.CreateObject("child", &holder->Transform());
};

TEST_F(MultiInputActivatorTest, OrShowsTheChildrenWhileAnyInputIsSet) {
  activator->SetActive(1, true);
  EXPECT_TRUE(child->ActiveSelf());
  activator->SetActive(2, true);
  // Input 2 is still set, so Or keeps the child shown.
  activator->SetActive(1, false);
  EXPECT_TRUE(child->ActiveSelf());
  activator->SetActive(2, false);
  EXPECT_FALSE(child->ActiveSelf());
  // An unknown id is logged as an error and leaves the child as it was.
  activator->SetActive(9, true);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "can not find active target id: 9"));
  log.Clear();
  EXPECT_FALSE(child->ActiveSelf());
}

TEST_F(MultiInputActivatorTest, AndNeedsEveryInputAndTheLastOfADuplicateIdCounts) {
  activator->_mode = MultiInputActivator::eCalculateMode::And;
  // The first entry is true already, so And can hold only if the call reaches the second entry
  // with the same id.
  activator->_inputs = {{1, true}, {1, false}};
  activator->SetActive(1, true);
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_TRUE(activator->_inputs[0]._active);
  // The next call again lands on the second entry, so this one stays false and And fails. With the
  // target changed to Self, the holder is switched off and not the child.
  activator->_inputs[0]._active = false;
  activator->_target = MultiInputActivator::eTarget::Self;
  activator->SetActive(1, true);
  EXPECT_FALSE(holder->ActiveSelf());
}

TEST_F(MultiInputActivatorTest, UnknownModeAndTargetAreLogged) {
  // Starts as true so that the check below proves an unknown mode yields false. One call logs both
  // errors, so the bad mode does not stop the target step.
  activator->_output_active = true;
  activator->_mode = static_cast<MultiInputActivator::eCalculateMode>(4);
  activator->_target = static_cast<MultiInputActivator::eTarget>(3);
  activator->SetActive(1, true);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "unsupported calculate mode: 4"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "unsupported target: 3"));
  EXPECT_FALSE(activator->_output_active);
  log.Clear();
}

}  // namespace
}  // namespace brevink
