#include <SDL.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace brevink
