#pragma once
// The game on screen: the SDL window (or offscreen surface), the GLES2 renderer with the game's
// sorting layers and overlay, and sound in a window. The app's loop and the picture tests share it.
#include <optional>
#include <string>
#include <vector>

#include "app/TextsAhead.h"
#include "platform/backends/gles2/FrameCapture.h"
#include "platform/backends/gles2/GlesRenderer.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/backends/sdl2/SdlAudio.h"
#include "platform/backends/sdl2/SdlPlatform.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

class GameView {
 public:
  // Falls back to offscreen, saying so, when no window can be opened; false when nothing works.
  // The runtime gets the view's services (picture read-ahead, rumble, browser) until Close.
  bool Open(Engine::Runtime& runtime, bool offscreen, int width = 540, int height = 960);
  bool offscreen() const { return platform_.offscreen(); }
  int width() const { return platform_.width(); }
  int height() const { return platform_.height(); }

  // One frame: the player's input (or the given pointer), the scene's step, drawing and sound.
  void Frame(Engine::Scene& scene, float deltaSeconds, const std::optional<Engine::PointerSample>& pointer = {});
  Engine::FramePixels Capture() const { return Engine::FramePixels::Read(width(), height()); }
  // Offscreen, the frame is drawn to the end before the next one starts.
  void Present();
  bool quitRequested() const { return platform_.quitRequested(); }
  // The debug text (level, wall, coins, clean share) over the game; off by default.
  void ShowStats(bool show) { showStats_ = show; }
  // Why the game is not being saved, over the game until it is again (empty: nothing shown).
  void ShowNotSaving(std::string reason) { notSaving_ = std::move(reason); }
  const Engine::GlesRenderer& renderer() const { return renderer_; }
  // The last frame drawn again, counting the fragments of each of its parts (what it showed is lost).
  std::vector<Engine::FragmentShare> CountFragments(const Engine::Scene& scene) {
    return renderer_.CountFragments(scene, width(), height());
  }
  void Close();

 private:
  Engine::Runtime* runtime_ = nullptr;
  Engine::SdlPlatform platform_;
  Engine::GlesRenderer renderer_;
  Engine::SdlAudio audio_;
  TextsAhead textsAhead_;
  bool showStats_ = false;
  std::string notSaving_;
  float overlayPixelHeight_ = 16;
};
