// The window's precompiled header: the platform's own, and SDL's headers. SDL's build settings (threads and
// the C library's feature macros) differ from the platform's, so the window cannot share that header as
// it stands.
#pragma once

#include "platform/precompiled.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
