/*
 * Passes an address to SDL and turns its zero-for-success result into true, logging SDL's error
 * text on failure.
 */
#include "platform/backends/sdl2/SdlUrlOpener.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace Engine {

bool SdlUrlOpener::Open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Warning("SDL could not open {0}: {1}", url, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace Engine
