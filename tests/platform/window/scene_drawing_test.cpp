/*
 * Draws scenes through a real SdlWindow that stays off screen, saves the picture and checks single
 * pixels of it. A test builds widgets or renderers, calls Draw, and then reads colours with At,
 * which uses the engine's coordinates with y counted upwards. Draw has to come before At, since it
 * fills the surface that At reads. The checks use colour ranges instead of exact values.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/camera.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/window/font.hpp"
#include "platform/window/scene_drawer.hpp"
#include "platform/window/sdl_window.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

constexpr int kWidth = 100;
// Also used by At to flip the vertical axis, so the screen size and the saved picture must both
// keep this height.
constexpr int kHeight = 200;

// Channels from 0 to 255, widened to int so that they compare and print as numbers.
struct Pixel {
  int r = 0, g = 0, b = 0, a = 0;
};

/// Draws the engine's frame off screen and reads the picture back.
class SceneDrawingTest : public EngineFixture {
 protected:
  SceneDrawingTest() { engine.App().SetScreenSize(kWidth, kHeight); }

  // The box is centred on `at`, relative to `parent`; the panel on that parent decides how it is
  // clipped.
  Handle<Sprite> Box(Transform* parent, Vector3 at, int side, Color color, int depth = 0) {
    auto object = engine.CreateObject("box", parent);
    object->Transform().SetLocalPosition(at);
    auto box = object->AddComponent<Sprite>();
    box->SetDimensions(side, side);
    box->SetColor(color);
    box->SetDepth(depth);
    return box;
  }

  /// Runs a frame, draws it and saves it; then `At` reads the pixel in engine coordinates.
  void Draw() {
    // The frame comes first so that panels and cameras are up to date when the window draws them.
    StepFrames(1);
    std::string error;
    auto window = SdlWindow::Open(engine, {.on_screen = false}, error);
    ASSERT_TRUE(window) << error;
    window->Draw();
    const auto file = folder.Path() / "frame.png";
    ASSERT_TRUE(window->SaveScreenshot(file, error)) << error;
    picture.reset(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(picture);
    // The loaded file may have another pixel layout. RGBA32 means the bytes r, g, b, a in that
    // order on any machine, which is what At relies on.
    converted.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    log.Clear();  // a machine without the font warns about it
  }
  // Expects x from 0 to 99 and y from 0 to 199. Surface rows run downwards, so y = 150 is row 49,
  // and rows are stepped by `pitch` because they may be padded.
  Pixel At(int x, int y) const {
    const auto* row = static_cast<const std::uint8_t*>(converted->pixels) + (kHeight - 1 - y) * converted->pitch;
    const std::uint8_t* at = row + x * 4;
    return {at[0], at[1], at[2], at[3]};
  }

  // Lets unique_ptr release surfaces through SDL; each new Draw frees the picture before it.
  struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  };
  TempFolder folder;
  std::unique_ptr<SDL_Surface, FreeSurface> picture;
  std::unique_ptr<SDL_Surface, FreeSurface> converted;
};

// The margins leave room for rounding, yet a half-transparent red over black, about 128, does not
// pass.
bool IsRed(const Pixel& p) { return p.r > 200 && p.g < 40 && p.b < 40; }
bool IsBlue(const Pixel& p) { return p.b > 200 && p.r < 40 && p.g < 40; }

TEST_F(SceneDrawingTest, WidgetsLandWhereTheEngineCountsFromTheBottomLeftAndPanelsClip) {
  auto ui = engine.CreateObject("ui");
  ui->AddComponent<Panel>();
  Box(&ui->Transform(), {25, 150, 0}, 20, {1, 0, 0});

  auto clipped = engine.CreateObject("clipped");
  auto panel = clipped->AddComponent<Panel>();
  panel->SetDepth(1);
  panel->SetClipping(eClipping::SoftClip);
  // Centre and size: visible from 60 to 80 across and 40 to 60 up. The blue box covers 40 to 100
  // and 20 to 80, so {95, 50} and {70, 25} are inside the box but must stay undrawn.
  panel->SetBaseClipRegion({70, 50, 20, 20});
  Box(&clipped->Transform(), {70, 50, 0}, 60, {0, 0, 1});
  Draw();

  EXPECT_TRUE(IsRed(At(25, 150)));
  EXPECT_TRUE(IsRed(At(34, 159)));
  // The mirror image of y = 150 on a screen 200 high; red here would mean a missing flip.
  EXPECT_FALSE(IsRed(At(25, 50))) << "drawn upside down";
  EXPECT_FALSE(IsRed(At(40, 150)));
  EXPECT_TRUE(IsBlue(At(70, 50)));
  EXPECT_TRUE(IsBlue(At(78, 58)));
  EXPECT_FALSE(IsBlue(At(95, 50))) << "drawn outside its panel's clip region";
  EXPECT_FALSE(IsBlue(At(70, 25)));
}

TEST_F(SceneDrawingTest, AlphaBlendsAndADeeperWidgetCoversAShallowerOne) {
  auto ui = engine.CreateObject("ui");
  ui->AddComponent<Panel>();
  Box(&ui->Transform(), {50, 100, 0}, 40, {1, 0, 0}, 1);
  Box(&ui->Transform(), {50, 100, 0}, 20, {0, 0, 1}, 2);
  // Half of 255 over a dark background gives about 128, between the two bounds below. Drawn opaque
  // it would be 255.
  Box(&ui->Transform(), {50, 40, 0}, 20, {1, 0, 0, 0.5f}, 1);
  Draw();
  EXPECT_TRUE(IsBlue(At(50, 100)));
  // The red box covers x from 30 to 70 and the blue one 40 to 60, so at 35 the lower box is still
  // visible.
  EXPECT_TRUE(IsRed(At(35, 100)));
  const Pixel half = At(50, 40);
  EXPECT_GT(half.r, 100);
  EXPECT_LT(half.r, 200);
}

TEST_F(SceneDrawingTest, AMissingPictureShowsAsAPlainTile) {
  auto ui = engine.CreateObject("ui");
  ui->AddComponent<Panel>();
  auto object = engine.CreateObject("picture", &ui->Transform());
  object->Transform().SetLocalPosition({50, 100, 0});
  auto picture_widget = object->AddComponent<TextureWidget>();
  picture_widget->SetDimensions(30, 30);
  picture_widget->SetColor({0, 0, 1});
  // The file is never written, so loading must fail, and the widget's own colour is drawn in place
  // of the picture.
  picture_widget->SetPicture(Ref<Texture>(Texture::Picture("gone", folder.Path() / "gone.png", {30, 30})));
  Draw();
  EXPECT_TRUE(IsBlue(At(50, 100)));
}

TEST_F(SceneDrawingTest, WorldRenderersShowThroughTheOrthographicCameraFarOnesFirst) {
  auto camera_object = engine.CreateObject("camera");
  camera_object->Transform().SetPosition({0, 0, -10});
  auto camera = camera_object->AddComponent<Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(10);  // 20 units over 200 pixels: 10 pixels a unit
  auto place = [&](Vector3 at, Color color) {
    auto object = engine.CreateObject("thing");
    object->Transform().SetPosition(at);
    auto renderer = object->AddComponent<MeshRenderer>();
    auto material = MakeRef<Material>();
    material->SetColor(color);
    renderer->SetSharedMaterial(material);
    // No mesh is set: the bounds and the material's colour are enough for the renderer to show.
    renderer->SetLocalBounds({{0, 0, 0}, {1, 1, 0}});
  };
  place({0, 0, 5}, {1, 0, 0});  // far
  place({0, 0, 1}, {0, 0, 1});  // near, drawn over it
  // The camera looks at the middle of the screen, {50, 100}. At 10 pixels a unit, {3, 5} lands 30
  // to the right and 50 up, at {80, 150}.
  place({3, 5, 1}, {1, 0, 0});
  Draw();
  EXPECT_TRUE(IsBlue(At(50, 100)));
  EXPECT_TRUE(IsRed(At(80, 150)));
  EXPECT_FALSE(IsRed(At(80, 50)));
}

TEST_F(SceneDrawingTest, LabelsDrawTheirLettersInTheirCells) {
  if (!FindFontFile()) GTEST_SKIP() << "no font on this machine";
  auto ui = engine.CreateObject("ui");
  ui->AddComponent<Panel>();
  auto object = engine.CreateObject("label", &ui->Transform());
  object->Transform().SetLocalPosition({50, 100, 0});
  auto label = object->AddComponent<Label>();
  label->SetOverflow(eLabelOverflow::ResizeFreely);
  label->SetFontSize(40);
  label->SetColor({1, 0, 0});
  label->SetText("中");
  Draw();
  int red = 0;
  // Counts red pixels in a field of 60 by 60 around the label's centre, since the exact strokes
  // depend on the font the machine has. Faint edge pixels fail IsRed, so the bound is low.
  for (int y = 70; y < 130; ++y) {
    for (int x = 20; x < 80; ++x) red += IsRed(At(x, y)) ? 1 : 0;
  }
  EXPECT_GT(red, 40) << "the glyph's strokes are missing";
}

// Points flip as height minus y, so y = 0 becomes 200, the lower edge. At subtracts one more
// because it addresses rows of pixels, the last of which is 199.
TEST(ToSdlPoint, FlipsTheVerticalAxis) {
  EXPECT_EQ(ToSdlPoint({10, 0}, 200), (Vector2{10, 200}));
  EXPECT_EQ(ToSdlPoint({10, 150}, 200), (Vector2{10, 50}));
}

}  // namespace
}  // namespace brevink
