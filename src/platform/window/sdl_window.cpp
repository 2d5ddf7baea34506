/*
 * Open fills an Impl step by step and hands it over only once there is a renderer; on an early
 * return the Impl's destructor undoes the steps already taken. PumpEvents turns SDL events into
 * input, touches and typed text, with positions converted to the engine's pixels by ScreenPoint.
 * The wheel becomes a two-finger touch whose state in Impl lasts over several frames. Whether a
 * window exists decides between the two modes: with one, frames are presented; without one, they
 * stay in a surface in memory.
 */
#include "platform/window/sdl_window.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <thread>

#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/widgets/text_metrics.hpp"
#include "platform/widgets/ui_camera.hpp"
#include "platform/window/font.hpp"
#include "platform/window/frame_pacer.hpp"
#include "platform/window/input_feed.hpp"
#include "platform/window/key_map.hpp"
#include "platform/window/scene_drawer.hpp"
#include "platform/window/sound_player.hpp"

namespace brevink {

namespace {

// Window units, not pixels; 270 by 480 has the same 9:16 shape as the default 450 by 800.
constexpr int kMinimumWidth = 270;
constexpr int kMinimumHeight = 480;
/// The wheel pinches with these two fingers, this far apart at first, moving this far per notch,
/// and lifts them once the wheel has rested for a while.
constexpr std::int32_t kPinchFingers[2] = {10, 11};
constexpr float kPinchStartDistance = 200.0f;
constexpr float kPinchPixelsPerNotch = 40.0f;
// Keeps the two fingers from meeting or crossing, however far the wheel is turned back.
constexpr float kPinchSmallestDistance = 40.0f;
constexpr double kPinchRestSeconds = 0.3;

// Counts from an arbitrary start, so only differences between two calls mean anything; changes to
// the system's clock do not disturb them.
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// SDL numbers the middle button before the right one, the engine's input after it. Other buttons
// give -1, which is still passed on to the feed.
int MouseButton(std::uint8_t sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

// On screen `window` is set and `picture` stays null; off screen it is the other way round. Any
// pointer may still be null when Open gives up early.
struct SdlWindow::Impl {
  explicit Impl(Engine& engine) : engine(engine) {}
  ~Impl();

  void Resized();
  /// A point of the window (origin top left, window units) in the engine's screen pixels.
  Vector2 ScreenPoint(int x, int y) const;
  void Take(const SDL_Event& event);
  void Wheel(float notches, const Vector2& at);
  void RestPinch();

  Engine& engine;
  SDL_Window* window = nullptr;
  SDL_Surface* picture = nullptr;  // off screen: what is drawn into
  SDL_Renderer* renderer = nullptr;
  std::shared_ptr<Font> font;
  std::unique_ptr<SceneDrawer> drawer;
  std::unique_ptr<SoundPlayer> sound;
  FramePacer pacer;
  InputFeed feed;
  bool closed = false;
  // Set only after SDL's video has started, so that the destructor's quit matches exactly one
  // successful init.
  bool video_started = false;
  struct {
    bool active = false;
    bool moved_this_frame = false;
    Vector2 centre{0.0f};
    float distance = 0;
    double last_turn = 0;
  } pinch;
};

// The engine outlives the window, so its text metrics, which share the font, are taken back first.
// The drawer goes before the renderer it draws with, and the renderer before the surface or window
// it draws into.
SdlWindow::Impl::~Impl() {
  if (font) {
    engine.Service<Fonts>().SetMetrics(nullptr);
    font->Forget();
  }
  drawer.reset();
  sound.reset();
  if (renderer) SDL_DestroyRenderer(renderer);
  if (picture) SDL_FreeSurface(picture);
  if (window) {
    SDL_StopTextInput();
    SDL_DestroyWindow(window);
  }
  if (video_started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<SdlWindow> SdlWindow::Open(Engine& engine, const WindowSettings& settings, std::string& error) {
  auto impl = std::make_unique<Impl>(engine);
  Application& app = engine.App();
  if (settings.on_screen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = SDL_GetError();
      return nullptr;
    }
    impl->video_started = true;
    // Without a display SDL falls back on drivers that show nothing; unless asked for, that is no display.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (!asked || !*asked) && (SDL_strcmp(driver, "dummy") == 0 || SDL_strcmp(driver, "offscreen") == 0)) {
      error = std::string("SDL's \"") + driver + "\" video driver shows nothing";
      return nullptr;
    }
    impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    settings.width, settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
      error = std::string("no window (") + SDL_GetError() + ")";
      return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, kMinimumWidth, kMinimumHeight);
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED);
    // Without a usable graphics driver the window is still drawn, by the processor.
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  } else {
    // The picture takes the engine's screen size, not the settings' width and height, so Resized
    // is not needed in this mode.
    impl->picture =
        SDL_CreateRGBSurfaceWithFormat(0, app.ScreenWidth(), app.ScreenHeight(), 32, SDL_PIXELFORMAT_RGBA32);
    if (impl->picture) impl->renderer = SDL_CreateSoftwareRenderer(impl->picture);
  }
  if (!impl->renderer) {
    error = std::string("nothing to draw with (") + SDL_GetError() + ")";
    return nullptr;
  }
  // Applies to filled shapes and lines, which would otherwise ignore their alpha; textures carry a
  // blend mode of their own.
  SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);

  if (auto file = FindFontFile()) {
    std::string font_error;
    impl->font = Font::Open(*file, font_error);
    if (!impl->font) LogWarning("The font cannot be read: " + font_error + "; labels show as bars.");
  } else {
    LogWarning("No font with Chinese characters was found (set BREVINK_FONT to one); labels show as bars.");
  }
  // Labels are measured with the same font that the drawer draws them with.
  if (impl->font) engine.Service<Fonts>().SetMetrics(std::make_shared<FontTextMetrics>(impl->font));
  impl->drawer = std::make_unique<SceneDrawer>(impl->renderer, impl->font);
  if (settings.on_screen) {
    impl->sound = std::make_unique<SoundPlayer>();
    // On a high-density display the output has more pixels than the size asked for, so the engine
    // is told the real size before the first frame.
    impl->Resized();
    SDL_StartTextInput();
  }
  return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(impl)));
}

SdlWindow::SdlWindow(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}
// Defined here, where Impl is complete; the header only declares it, and unique_ptr could not
// delete it there.
SdlWindow::~SdlWindow() = default;

void SdlWindow::Impl::Resized() {
  int width = 0;
  int height = 0;
  // A failed query or an empty output leaves the engine's last size in place.
  if (SDL_GetRendererOutputSize(renderer, &width, &height) == 0 && width > 0 && height > 0) {
    engine.App().SetScreenSize(width, height);
  }
}

// Scales from window units to output pixels, then flips y. With a 450 by 800 window, a 900 by 1600
// output and an engine screen height of 1600, the point (100, 50) becomes (200, 1500).
Vector2 SdlWindow::Impl::ScreenPoint(int x, int y) const {
  float scale_x = 1;
  float scale_y = 1;
  if (window) {
    int window_width = 0, window_height = 0, output_width = 0, output_height = 0;
    SDL_GetWindowSize(window, &window_width, &window_height);
    SDL_GetRendererOutputSize(renderer, &output_width, &output_height);
    if (window_width > 0 && window_height > 0) {
      scale_x = static_cast<float>(output_width) / window_width;
      scale_y = static_cast<float>(output_height) / window_height;
    }
  }
  return {x * scale_x, engine.App().ScreenHeight() - y * scale_y};
}

bool SdlWindow::PumpEvents() {
  Impl& impl = *_impl;
  // Cleared before the events are read, so that the wheel can move the fingers once in each frame.
  impl.pinch.moved_this_frame = false;
  impl.feed.BeginFrame(impl.engine.Service<Input>());
  if (impl.window) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) impl.Take(event);
  }
  // Comes after the events, so that a turn of the wheel in this frame still keeps the fingers
  // down.
  impl.RestPinch();
  return !impl.closed;
}

void SdlWindow::Impl::Take(const SDL_Event& event) {
  Input& input = engine.Service<Input>();
  switch (event.type) {
    case SDL_QUIT: closed = true; break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Resized();
      break;
    case SDL_MOUSEMOTION: feed.MouseMove(input, ScreenPoint(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      feed.MouseButton(input, MouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                       ScreenPoint(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      // The position is asked for separately, in window units like those of the other mouse
      // events.
      SDL_GetMouseState(&x, &y);
      // The precise value keeps the fractions of a smooth wheel or touchpad; the whole count steps
      // in when it is zero.
      const float notches = event.wheel.preciseY != 0 ? event.wheel.preciseY : static_cast<float>(event.wheel.y);
      Wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches, ScreenPoint(x, y));
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = event.type == SDL_KEYDOWN;
      const eKeyCode key = KeyFromSdl(event.key.keysym.sym);
      // SDL sends no text event for these two keys, so their characters are typed here. This
      // stands before the repeat check: holding Backspace goes on deleting, while the feed sees a
      // single press.
      if (down && (key == eKeyCode::Backspace || key == eKeyCode::Return)) {
        if (Handle<UICamera> camera = UICamera::Find(engine)) camera->TypeText(key == eKeyCode::Return ? "\n" : "\b");
      }
      if (!event.key.repeat) feed.Key(input, key, down);
      break;
    }
    case SDL_TEXTINPUT:
      if (Handle<UICamera> camera = UICamera::Find(engine)) camera->TypeText(event.text.text);
      break;
    default: break;
  }
}

// Positive notches spread the fingers, negative ones bring them together. From 200 pixels one
// notch gives 240, while five notches back would give 0 and are held at 40. The event that starts
// a pinch only lands the fingers; its notches are not counted.
void SdlWindow::Impl::Wheel(float notches, const Vector2& at) {
  if (notches == 0) return;
  Input& input = engine.Service<Input>();
  // The fingers lie level on both sides of the centre: around x 300 at a distance of 200 they are
  // at 200 and 400. The centre stays where the pinch began, even if the mouse moves on.
  auto finger = [&](int index) {
    const float side = index == 0 ? -0.5f : 0.5f;
    return pinch.centre + Vector2(side * pinch.distance, 0.0f);
  };
  // Renewed by every turn, including those that move nothing below.
  pinch.last_turn = SteadySeconds();
  if (!pinch.active) {
    // The fingers land this frame and move from the next, so that the gesture sees them land first.
    pinch.active = true;
    pinch.moved_this_frame = true;
    pinch.centre = at;
    pinch.distance = kPinchStartDistance;
    for (int index = 0; index < 2; ++index) input.QueueTouch(kPinchFingers[index], eTouchPhase::Began, finger(index));
    return;
  }
  // Each finger gets at most one touch phase from the wheel per frame; further events in the same
  // frame only put off the lifting.
  if (pinch.moved_this_frame) return;
  pinch.moved_this_frame = true;
  pinch.distance = std::max(kPinchSmallestDistance, pinch.distance + notches * kPinchPixelsPerNotch);
  for (int index = 0; index < 2; ++index) input.QueueTouch(kPinchFingers[index], eTouchPhase::Moved, finger(index));
}

void SdlWindow::Impl::RestPinch() {
  // With the last turn at 10.0 seconds, the fingers stay down at 10.2 and are lifted at 10.4. The
  // next turn then starts a new pinch at the starting distance.
  if (!pinch.active || SteadySeconds() - pinch.last_turn < kPinchRestSeconds) return;
  Input& input = engine.Service<Input>();
  for (std::int32_t finger : kPinchFingers) input.QueueTouch(finger, eTouchPhase::Ended, pinch.centre);
  pinch.active = false;
}

void SdlWindow::Draw() {
  Impl& impl = *_impl;
  impl.drawer->Draw(impl.engine);
  // Off screen there is nothing to present: the finished frame stays in the surface, where
  // SaveScreenshot reads it.
  if (impl.window) SDL_RenderPresent(impl.renderer);
  if (impl.sound) impl.sound->Update(impl.engine);
}

double SdlWindow::FrameSeconds() const { return FramePacer::FrameSeconds(_impl->engine.Time().TargetFrameRate()); }

void SdlWindow::WaitForNextFrame() {
  const double sleep = _impl->pacer.SleepSeconds(SteadySeconds(), _impl->engine.Time().TargetFrameRate());
  if (sleep > 0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
}

bool SdlWindow::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
  Impl& impl = *_impl;
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(impl.renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
    error = SDL_GetError();
    return false;
  }
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) {
    error = SDL_GetError();
    return false;
  }
  bool saved = false;
  if (impl.window) {
    // What is on screen now: the frame presented last is drawn once more.
    impl.drawer->Draw(impl.engine);
  }
  // Must come before the present below, after which the contents of SDL's back buffer are no
  // longer defined.
  if (SDL_RenderReadPixels(impl.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
    error = SDL_GetError();
  } else if (IMG_SavePNG(shot, file.string().c_str()) != 0) {
    error = file.string() + ": " + IMG_GetError();
  } else {
    saved = true;
  }
  SDL_FreeSurface(shot);
  if (impl.window) SDL_RenderPresent(impl.renderer);
  return saved;
}

}  // namespace brevink
