/*
 * Runs the game's output: opening brings up the platform, then the renderer, then sound, and each
 * frame passes input to the scene, steps it, draws it and updates audio. Overlay text goes on
 * last, over the finished picture. Closing releases the parts in reverse, with the renderer going
 * before the platform it draws on.
 */
#include "app/GameView.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/OverlayLines.h"
#include "app/Templates.h"
#include "platform/backends/desktop/ThreadedGlyphRasterizer.h"
#include "platform/backends/desktop/ThreadedPictureLoader.h"
#include "platform/core/FrameProfile.h"
#include "platform/core/PictureLoader.h"

namespace {

// Lines of at most perLine characters, broken between words (a longer word stands alone).
std::vector<std::string> WrapWords(const std::string& text, size_t perLine) {
  // Starting with one empty line keeps back() valid, and empty text gives a single empty line.
  std::vector<std::string> lines(1);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    // The extra 1 is the joining space. With perLine 12, "Progress is" takes 8 + 1 + 2 = 11 and
    // fits, while adding "not" would make 15 and starts a new line.
    if (!lines.back().empty() && lines.back().size() + 1 + word.size() > perLine) lines.emplace_back();
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += word;
    start = end + 1;
  }
  return lines;
}

}  // namespace

bool GameView::Open(Engine::Runtime& runtime, bool offscreen, int width, int height) {
  Engine::WindowSettings window{offscreen, width, height, "Spotless City"};
  if (!platform_.Init(window, &runtime)) {
    // Only a failed window is retried offscreen; a failed offscreen request has nothing left to
    // fall back to.
    if (offscreen) return false;
    std::fprintf(stderr, "spotless: no window could be opened; drawing offscreen instead\n");
    window.offscreen = true;
    if (!platform_.Init(window, &runtime)) return false;
  }
  runtime_ = &runtime;
  Engine::RendererSettings settings;
  settings.sortingLayers = CleaningTemplates::SortingLayers();
  // Scales with the surface: a height of 960 gives 28 pixels, and small surfaces stop at 16.
  overlayPixelHeight_ = static_cast<float>(std::max(16, platform_.height() / 34));
  settings.overlayPixelHeight = overlayPixelHeight_;
  if (!renderer_.Init(settings)) return false;
  renderer_.SetGlyphRasterizer(std::make_shared<Engine::ThreadedGlyphRasterizer>());
  if (!platform_.offscreen()) audio_.Init();
  // What is drawn needs pictures: they are read ahead on a thread when the game hints at them.
  runtime.SetPictureLoader(std::make_shared<Engine::ThreadedPictureLoader>());
  return true;
}

void GameView::Frame(Engine::Scene& scene, float deltaSeconds, const std::optional<Engine::PointerSample>& pointer) {
  // The flag is true only when no pointer is given. A given sample is fed before the step, so it
  // acts in this same frame.
  platform_.NewFrame(scene, !pointer);
  if (pointer) scene.input().FeedPointer(pointer->pressed, pointer->screenPosition);
  scene.Step(deltaSeconds);
  // Opened after the step, so the scope covers the rest of the function but not the game logic.
  const Engine::ProfileScope profile(Engine::ProfileArea::Drawing);
  textsAhead_.Update(scene, renderer_);
  renderer_.NewFrame(scene);
  renderer_.RenderFrame(scene, width(), height());
  std::vector<std::string> lines = showStats_ ? OverlayLines::Of(scene) : std::vector<std::string>{};
  // At 540 by 960 the letters are 28 * 0.6 = 16.8 wide, so a line holds 540 / 16.8 - 2, cut to 30
  // characters. The minimum of 12 also keeps a narrow surface from giving a negative size.
  if (!notSaving_.empty()) {
    // The overlay's letters are about 0.6 of their height wide.
    const size_t perLine = static_cast<size_t>(std::max(12.0f, static_cast<float>(width()) / (overlayPixelHeight_ * 0.6f) - 2));
    for (std::string& line : WrapWords("Progress is not being saved: " + notSaving_, perLine)) lines.push_back(std::move(line));
  }
  if (!lines.empty()) renderer_.RenderOverlay(lines, width(), height());
  audio_.NewFrame(scene);
}

void GameView::Present() {
  if (offscreen()) renderer_.Finish();
  platform_.Present();
}

void GameView::Close() {
  // The runtime belongs to the caller and may outlive the view, so the loader is detached;
  // clearing the pointer makes a second call skip this.
  if (runtime_) runtime_->SetPictureLoader(nullptr);
  runtime_ = nullptr;
  audio_.Shutdown();
  renderer_.Shutdown();
  platform_.Shutdown();
}
