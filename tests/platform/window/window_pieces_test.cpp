#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/window/clipping.hpp"
#include "platform/window/frame_pacer.hpp"
#include "platform/window/key_map.hpp"

namespace brevink {
namespace {

TEST(FramePacer, SleepsToTheScheduleAndStartsAgainAfterALongStall) {
  FramePacer pacer;
  struct Step {
    double now;
    int rate;
    double sleep;
  };
  const Step steps[] = {
      {10.000, 30, 1.0 / 30},          // the first frame sets the schedule
      {10.010, 30, 2.0 / 30 - 0.010},  // a quick frame sleeps out the rest of its slot
      {10.100, 30, 0.0},               // a late one does not sleep, and the next catches up
      {10.101, 30, 4.0 / 30 - 0.101},
      {11.000, 30, 1.0 / 30},                    // more than a quarter second behind: a new schedule
      {11.001, 0, 1.0 / 30 + 1.0 / 30 - 0.001},  // no rate set: the default
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.now);
    EXPECT_NEAR(pacer.SleepSeconds(step.now, step.rate), step.sleep, 1e-9);
  }
  EXPECT_DOUBLE_EQ(FramePacer::FrameSeconds(60), 1.0 / 60);
  EXPECT_DOUBLE_EQ(FramePacer::FrameSeconds(-1), 1.0 / 30);
}

TEST(KeyFromSdl, TheGamesKeysMapAndOthersAreNone) {
  struct Case {
    SDL_Keycode sdl;
    eKeyCode key;
  };
  const Case cases[] = {{SDLK_a, eKeyCode::A},
                        {SDLK_z, eKeyCode::Z},
                        {SDLK_0, eKeyCode::Alpha0},
                        {SDLK_9, eKeyCode::Alpha9},
                        {SDLK_SPACE, eKeyCode::Space},
                        {SDLK_ESCAPE, eKeyCode::Escape},
                        {SDLK_RETURN, eKeyCode::Return},
                        {SDLK_KP_ENTER, eKeyCode::Return},
                        {SDLK_BACKSPACE, eKeyCode::Backspace},
                        {SDLK_UP, eKeyCode::UpArrow},
                        {SDLK_LEFT, eKeyCode::LeftArrow},
                        {SDLK_F1, eKeyCode::None},
                        {SDLK_LSHIFT, eKeyCode::None}};
  for (const Case& c : cases) EXPECT_EQ(KeyFromSdl(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

TEST(ClipToRect, KeepsWhatLiesInsideWithPictureAndColourCarriedAlong) {
  // A 100 x 100 square whose picture coordinates and colour follow its position, so that any cut
  // corner can be checked against where it lies.
  auto at = [](float x, float y) { return DrawVertex{{x, y}, Color(x / 100, 0, 1 - x / 100, 1), {x / 100, y / 100}}; };
  const DrawVertex square[] = {at(0, 100), at(0, 0), at(100, 0), at(100, 100)};
  struct Case {
    const char* what;
    Rect rect;
    Rect box;  // of what is kept; empty for nothing
    std::size_t corners;
  };
  const Case cases[] = {
      {"all inside", {-10, -10, 200, 200}, {0, 0, 100, 100}, 4},
      {"a small window on a large picture", {25, 50, 50, 25}, {25, 50, 50, 25}, 4},
      {"cut on the left", {50, -10, 100, 200}, {50, 0, 50, 100}, 4},
      {"a corner", {80, 80, 40, 40}, {80, 80, 20, 20}, 4},
      {"outside", {150, 0, 20, 20}, {}, 0},
      {"an empty window", {10, 10, 0, 30}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<DrawVertex> kept = ClipToRect(square, c.rect);
    ASSERT_EQ(kept.size(), c.corners);
    if (kept.empty()) continue;
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const DrawVertex& vertex : kept) {
      x0 = std::min(x0, vertex.at.x);
      y0 = std::min(y0, vertex.at.y);
      x1 = std::max(x1, vertex.at.x);
      y1 = std::max(y1, vertex.at.y);
      EXPECT_NEAR(vertex.uv.x, vertex.at.x / 100, 1e-5);
      EXPECT_NEAR(vertex.uv.y, vertex.at.y / 100, 1e-5);
      EXPECT_NEAR(vertex.color.r, vertex.at.x / 100, 1e-5);
      EXPECT_NEAR(vertex.color.b, 1 - vertex.at.x / 100, 1e-5);
    }
    EXPECT_NEAR(x0, c.box.x, 1e-4);
    EXPECT_NEAR(y0, c.box.y, 1e-4);
    EXPECT_NEAR(x1, c.box.x + c.box.width, 1e-4);
    EXPECT_NEAR(y1, c.box.y + c.box.height, 1e-4);
  }
  // A turned square cut by a window that takes off its four tips: an octagon.
  const DrawVertex diamond[] = {at(50, 0), at(0, 50), at(50, 100), at(100, 50)};
  EXPECT_EQ(ClipToRect(diamond, {10, 10, 80, 80}).size(), 8u);
  EXPECT_TRUE(ClipToRect(std::span(square, 2), {0, 0, 100, 100}).empty());
}

}  // namespace
}  // namespace brevink
