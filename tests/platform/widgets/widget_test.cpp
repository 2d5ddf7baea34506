/*
 * Checks widgets from their rectangle up to the interface around them: geometry filling, hit
 * areas, anchors, the root's scaling, text input and sound. Setters are called first, then either
 * a direct call such as UpdateGeometry, Apply or FitScreen, or a frame through StepFrames, lets
 * the change take effect. The expected numbers follow from the screen size that a test sets, with
 * positions counted in pixels from the bottom left. TextInputTest has its own fixture because its
 * label and input must be built together.
 */
#include "platform/widgets/widget.hpp"

#include <gtest/gtest.h>

#include "platform/engine/camera.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/anchor.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/root.hpp"
#include "platform/widgets/text_input.hpp"
#include "platform/widgets/ui_camera.hpp"
#include "platform/widgets/ui_sound.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

/// Draws one triangle (as a quad with a repeated corner) over its rectangle.
class TriangleWidget : public Widget {
 public:
  // Adds four entries to each list so that they stay equally long. The rectangle holds left,
  // bottom, right and top in x, y, z and w.
  void OnFill(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs, std::vector<Color>& colors) override {
    Vector4 r = DrawingDimensions();
    vertices.insert(vertices.end(), {{r.x, r.y, 0}, {(r.x + r.z) / 2, r.w, 0}, {r.z, r.y, 0}, {r.z, r.y, 0}});
    uvs.insert(uvs.end(), 4, Vector2{0.5f, 0.5f});
    colors.insert(colors.end(), 4, DrawColor());
    ++fills;
    // Must come after the lists are filled, since the hook edits them in place. The 0 reaches the
    // hook as `before`, the index where this widget's vertices start.
    RunPostFill(0, vertices, uvs, colors);
  }
  // Counts real fills, which tells a rebuilt geometry from one that was kept.
  int fills = 0;
};

class WidgetTest : public EngineFixture {};

TEST_F(WidgetTest, SizePivotAndCornersInLocalAndWorldSpace) {
  auto object = engine.CreateObject("w");
  object->Transform().SetLocalPosition({10, 20, 0});
  object->Transform().SetLocalScale({2, 2, 1});
  auto widget = object->AddComponent<Widget>();
  widget->SetDimensions(100, 40);
  // The pivot is the point of the rectangle that sits at the object's origin, so 100 by 40 runs
  // right from 0 to 100 and down from 0 to -40.
  widget->SetPivot({0, 1});  // top-left
  EXPECT_EQ(widget->DrawingDimensions(), (Vector4{0, -40, 100, 0}));
  EXPECT_EQ(widget->LocalCorners()[0], (Vector3{0, -40, 0}));
  // Corner 2 is the top right, locally {100, 0}. Doubled by the scale and moved by {10, 20} it
  // lands at {210, 20}.
  EXPECT_EQ(widget->WorldCorners()[2], (Vector3{210, 20, 0}));
  EXPECT_EQ(widget->LocalSize(), (Vector2{100, 40}));
  widget->SetWidth(-5);
  // Widths have a lower bound of 2; a negative one is raised to it instead of being refused.
  EXPECT_EQ(widget->Width(), 2);
}

TEST_F(WidgetTest, FillHookRunsOnlyWhenChangedThenPostFillSeesTheLists) {
  auto widget = engine.CreateObject("t")->AddComponent<TriangleWidget>();
  widget->SetColor(Color(1, 0, 0, 0.5f));
  int post_fills = 0;
  widget->SetPostFill(
      [&](Widget& self, int before, std::vector<Vector3>& vertices, std::vector<Vector2>&, std::vector<Color>& colors) {
        EXPECT_EQ(&self, widget.Get());
        EXPECT_EQ(before, 0);
        EXPECT_EQ(vertices.size(), 4u);
        // Changes one vertex only, so the checks can tell that the hook's edit is kept in the
        // geometry while the other corners keep the widget's colour.
        colors[0] = color::Green;
        ++post_fills;
      });
  // A new widget counts as changed, so the first update fills; the second finds nothing new and
  // returns false without calling OnFill or the hook.
  EXPECT_TRUE(widget->UpdateGeometry());
  EXPECT_FALSE(widget->UpdateGeometry());
  EXPECT_EQ(widget->fills, 1);
  EXPECT_EQ(post_fills, 1);
  EXPECT_EQ(widget->Geometry().colors[0], color::Green);
  EXPECT_EQ(widget->Geometry().colors[1], Color(1, 0, 0, 0.5f));
  widget->MarkAsChanged();
  widget->UpdateGeometry();
  EXPECT_EQ(widget->fills, 2);
}

TEST_F(WidgetTest, BuiltInWidgetsCallPostFillOnce) {
  auto label = engine.CreateObject("label")->AddComponent<Label>();
  label->SetText("ab");
  int calls = 0;
  label->SetPostFill(
      [&](Widget&, int before, std::vector<Vector3>& vertices, std::vector<Vector2>&, std::vector<Color>&) {
        EXPECT_EQ(before, 0);
        // Two letters with four vertices each, handed over in one call and not letter by letter.
        EXPECT_EQ(vertices.size(), 8u);
        ++calls;
      });
  label->UpdateGeometry();
  EXPECT_EQ(calls, 1);
}

TEST_F(WidgetTest, FixedGeometryIsNeverFilledAgain) {
  auto widget = engine.CreateObject("fixed")->AddComponent<TriangleWidget>();
  widget->ClearChanged();
  // From here on the geometry is whatever SetGeometry stores. Even MarkAsChanged does not bring
  // OnFill back, so the four vertices of the quad survive.
  widget->SetFillGeometry(false);
  WidgetGeometry geometry;
  geometry.AddQuad({1, 0, 2, 0}, {0, 0, 1, 1}, color::White);
  widget->SetGeometry(geometry);
  widget->MarkAsChanged();
  EXPECT_FALSE(widget->UpdateGeometry());
  EXPECT_EQ(widget->fills, 0);
  EXPECT_EQ(widget->Geometry().vertices.size(), 4u);
  widget->SetShader(MakeRef<Shader>("Unlit/Transparent Colored", Shader::kTransparentQueue));
  EXPECT_EQ(widget->ShaderName(), "Unlit/Transparent Colored");
  // Reading the flag also clears it, so the second call answers false.
  EXPECT_TRUE(widget->TakeRemovedFromPanel());
  EXPECT_FALSE(widget->TakeRemovedFromPanel());
}

TEST_F(WidgetTest, HitAreaIsABoxColliderThatCanFollowTheWidget) {
  auto widget = engine.CreateObject("hit")->AddComponent<Widget>();
  widget->SetDimensions(50, 50);
  EXPECT_FALSE(widget->HasHitArea());
  widget->SetHitArea(true);
  auto box = widget->Object().GetComponent<BoxCollider>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->Size(), (Vector3{50, 50, 0}));
  // Without auto-resize the collider keeps the size it was created with: the hit rectangle stays
  // at 25 to each side although the widget is now 80 by 20.
  widget->SetDimensions(80, 20);
  EXPECT_EQ(widget->HitRect(), (Vector4{-25, -25, 25, 25}));
  widget->SetAutoResizeHitArea(true);
  // With the pivot at the bottom left the widget covers 0 to 80 and 0 to 20, so the collider's
  // centre moves to half of that, {40, 10}.
  widget->SetPivot({0, 0});
  EXPECT_EQ(widget->HitRect(), (Vector4{0, 0, 80, 20}));
  EXPECT_EQ(box->Center(), (Vector3{40, 10, 0}));
  widget->SetHitArea(false);
  EXPECT_FALSE(widget->HasHitArea());
}

TEST_F(WidgetTest, AnchorPlacesAtSidesOfTheScreenAndOfAWidget) {
  engine.App().SetScreenSize(800, 600);
  auto anchored = engine.CreateObject("anchored");
  auto anchor = anchored->AddComponent<Anchor>();
  anchor->SetSide(eAnchorSide::TopRight);
  anchor->SetPixelOffset({-10, -20});
  // Places the object at once, without a frame: the top right corner {800, 600} plus the offset
  // {-10, -20}.
  anchor->Apply();
  EXPECT_EQ(anchored->Transform().Position(), (Vector3{790, 580, 0}));

  auto box = engine.CreateObject("box");
  box->Transform().SetPosition({100, 100, 0});
  box->AddComponent<Widget>()->SetDimensions(200, 100);
  anchor->SetContainer(box);
  anchor->SetPixelOffset({0, 0});
  anchor->SetSide(eAnchorSide::BottomLeft);
  // A fraction of the container's size. The box covers x from 0 to 200 and y from 50 to 150; its
  // bottom left is {0, 50}, and half the width adds 100.
  anchor->SetRelativeOffset({0.5f, 0});
  // No Apply here: the anchor places itself during the frame.
  StepFrames(1);
  EXPECT_EQ(anchored->Transform().Position(), (Vector3{100, 50, 0}));
}

TEST_F(WidgetTest, RootFitsItsActiveHeightToTheScreen) {
  engine.App().SetScreenSize(2400, 1080);
  auto root = engine.CreateObject("root")->AddComponent<Root>();
  root->SetManualSize(1280, 720);
  root->SetFit(false, true);
  root->FitScreen();
  EXPECT_EQ(root->ActiveHeight(), 720);
  // Fitting the height shows 720 units on 1080 pixels, which makes 1.5 pixels a unit. The root
  // sits in the middle of the screen.
  EXPECT_FLOAT_EQ(root->GetTransform().LocalScale().x, 1.5f);
  EXPECT_EQ(root->GetTransform().LocalPosition(), (Vector3{1200, 540, 0}));
  // A virtual point 100 above the centre is 150 screen pixels above it.
  auto child = engine.CreateObject("child", &root->GetTransform());
  child->Transform().SetLocalPosition({0, 100, 0});
  EXPECT_EQ(child->Transform().Position(), (Vector3{1200, 690, 0}));

  engine.App().SetScreenSize(1080, 1080);  // narrower than the design: fit width raises the height
  root->SetFit(true, true);
  // The full 1280 units of width must fit into 1080 pixels, and on a square screen that makes the
  // height 1280 as well. ActiveHeight follows the new settings without another FitScreen.
  EXPECT_EQ(root->ActiveHeight(), 1280);
  root->SetScaling(eRootScaling::Flexible);
  // The screen is 1080 high, so the upper limit decides.
  root->SetHeightLimits(320, 1000);
  EXPECT_EQ(root->ActiveHeight(), 1000);
}

TEST_F(WidgetTest, CameraInsideTheRootSeesExactlyTheScreen) {
  // World objects are placed on the interface through such a camera: its view must match the pixels
  // that the interface draws in, for any screen and whatever size it was authored with.
  engine.App().SetScreenSize(450, 800);
  auto root = engine.CreateObject("root")->AddComponent<Root>();
  root->SetManualSize(405, 720);
  auto camera_object = engine.CreateObject("camera", &root->GetTransform());
  camera_object->Transform().SetLocalPosition({0, 0, -100});
  auto camera = camera_object->AddComponent<Camera>();
  camera->SetOrthographic(true);
  // Deliberately unsuited to this screen, whose half height is 400 pixels; the checks pass only if
  // the frame makes up for it.
  camera->SetOrthographicSize(640);
  // Not a child of the root, which is what exempts it from the fitting.
  auto outside = engine.CreateObject("outside")->AddComponent<Camera>();
  outside->SetOrthographic(true);
  outside->SetOrthographicSize(16);
  StepFrames(1);
  const Vector3 top_right = camera->ViewportToWorldPoint({1, 1, 0});
  EXPECT_FLOAT_EQ(top_right.x, 450);
  EXPECT_FLOAT_EQ(top_right.y, 800);
  EXPECT_EQ(outside->OrthographicSize(), 16);  // a world camera keeps its own size

  engine.App().SetScreenSize(720, 1280);  // a resized window: the view follows
  StepFrames(1);
  EXPECT_FLOAT_EQ(camera->ViewportToWorldPoint({0, 0, 0}).x, 0);
  EXPECT_FLOAT_EQ(camera->ViewportToWorldPoint({1, 1, 0}).y, 1280);
}

// An input box with a label as its child, run for one frame so that the two are connected before a
// test begins.
class TextInputTest : public EngineFixture {
 protected:
  TextInputTest() {
    auto object = engine.CreateObject("input");
    auto widget = object->AddComponent<Widget>();
    widget->SetHitArea(true);
    label = engine.CreateObject("label", &object->Transform())->AddComponent<Label>();
    // Set before the TextInput is added: this becomes the text shown while the value is empty, and
    // it returns when the value is cleared.
    label->SetText("Your name");
    input = object->AddComponent<TextInput>();
    StepFrames(1);
  }
  Handle<Label> label;
  Handle<TextInput> input;
};

TEST_F(TextInputTest, TypedTextReachesTheSelectedInputThroughTheValidator) {
  EXPECT_EQ(label->Text(), "Your name");
  UICamera& camera = *engine.CreateObject("ui camera")->AddComponent<UICamera>();
  camera.Tap({0, 0});
  EXPECT_TRUE(input->IsSelected());
  // Returning 0 drops the character. For "2138a9" the 2 is refused at position 0, so the 1 is
  // still offered position 0 and passes; 3 and 8 follow, the letter is dropped and 9 is added,
  // giving "1389".
  input->SetValidator([](const std::string&, int position, char32_t c) -> char32_t {
    if (position == 0 && c != U'1') return 0;
    return c >= U'0' && c <= U'9' ? c : 0;
  });
  camera.TypeText("2138a9");
  EXPECT_EQ(input->Value(), "1389");
  // Backspace removes the last character although the validator would return 0 for it.
  camera.TypeText("\b");
  EXPECT_EQ(input->Value(), "138");
  EXPECT_EQ(label->Text(), "138");
}

TEST_F(TextInputTest, PasswordsAreMaskedAndNewLineSubmits) {
  std::vector<std::string> submitted;
  input->OnSubmitList().push_back({{}, {}, [&] { submitted.push_back(input->Value()); }});
  input->SetInputType(eInputType::Password);
  input->SetCharacterLimit(4);
  // The limit counts characters, not bytes: two Chinese characters, the bracket and one "f" make
  // four, and the rest is cut. The line break is not stored but submits, even with the value
  // already full.
  input->Insert("密码[ff0000]\n");
  EXPECT_EQ(input->Value(), "密码[f");
  EXPECT_EQ(label->Text(), "****");
  EXPECT_EQ(submitted, (std::vector<std::string>{"密码[f"}));
  input->SetInputType(eInputType::Standard);
  // Leaving password mode brings the real text back: the mask affects the label, never the stored
  // value.
  input->UpdateLabel();
  EXPECT_EQ(label->Text(), "密码[f");
  input->SetValue("");
  EXPECT_EQ(label->Text(), "Your name");
}

TEST_F(WidgetTest, SoundPlayerPlaysThroughItsAudioPlayerAtTheInterfaceVolume) {
  auto& player = engine.Service<UISoundPlayer>();
  auto click = MakeRef<AudioClip>("click", 0.5f);
  EXPECT_FALSE(player.Play(click)) << "no audio player yet";
  auto source = engine.CreateObject("ui sound")->AddComponent<AudioSource>();
  player.SetSource(source);
  player.SetVolume(0.5f);
  EXPECT_TRUE(player.Play(click, 0.5f));
  EXPECT_EQ(source->Clip(), click);
  // The interface volume 0.5 times the 0.5 passed to Play. The clip's own 0.5 is no factor, or
  // this would be 0.125.
  EXPECT_FLOAT_EQ(source->Volume(), 0.25f);
  StepSeconds(1);
  EXPECT_FALSE(source->IsPlaying());
  player.SetVolume(0);
  // A volume of 0 makes Play answer false, so nothing is started.
  EXPECT_FALSE(player.Play(click));
  EXPECT_FALSE(player.Play({}));
}

}  // namespace
}  // namespace brevink
