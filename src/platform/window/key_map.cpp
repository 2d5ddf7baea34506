/*
 * Translates SDL key codes to the engine's keys, casting letters and digits and naming the others
 * one by one.
 */
#include "platform/window/key_map.hpp"

#include <SDL.h>

namespace brevink {

eKeyCode KeyFromSdl(std::int32_t sdl_key) {
  // Letters, digits, space and the control characters have the same codes on both sides.
  if ((sdl_key >= SDLK_a && sdl_key <= SDLK_z) || (sdl_key >= SDLK_0 && sdl_key <= SDLK_9)) {
    return static_cast<eKeyCode>(sdl_key);
  }
  switch (sdl_key) {
    case SDLK_BACKSPACE: return eKeyCode::Backspace;
    case SDLK_TAB: return eKeyCode::Tab;
    // Both Enter keys give Return, so the game cannot tell them apart.
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return eKeyCode::Return;
    case SDLK_ESCAPE: return eKeyCode::Escape;
    case SDLK_SPACE: return eKeyCode::Space;
    case SDLK_DELETE: return eKeyCode::Delete;
    // SDL's arrow codes lie outside the character range, so a cast would not do.
    case SDLK_UP: return eKeyCode::UpArrow;
    case SDLK_DOWN: return eKeyCode::DownArrow;
    case SDLK_RIGHT: return eKeyCode::RightArrow;
    case SDLK_LEFT: return eKeyCode::LeftArrow;
    // InputFeed::Key drops None.
    default: return eKeyCode::None;
  }
}

}  // namespace brevink
