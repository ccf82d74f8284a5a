#pragma once
// What a benchmark of the whole game drawn offscreen starts with: a fresh player in a data folder
// of its own (removed at the end), an offscreen GL surface of the given size and the game's
// renderer on it.
#include <filesystem>
#include <string>

#include "platform/backends/gles2/GlesRenderer.h"
#include "platform/backends/sdl2/SdlPlatform.h"
#include "platform/core/Runtime.h"

class OffscreenGame {
 public:
  OffscreenGame(const std::string& name, int width, int height);
  ~OffscreenGame();
  OffscreenGame(const OffscreenGame&) = delete;
  OffscreenGame& operator=(const OffscreenGame&) = delete;

  // False when the surface or the renderer could not be made (logged).
  bool ready() const { return ready_; }

  // On the fresh player's data folder.
  Engine::Runtime runtime;
  Engine::SdlPlatform platform;
  Engine::GlesRenderer renderer;

 private:
  std::filesystem::path data_;
  bool ready_ = false;
};
