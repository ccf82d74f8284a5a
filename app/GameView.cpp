#include "app/GameView.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/OverlayLines.h"
#include "app/Templates.h"
#include "platform/backends/desktop/ThreadedPictureLoader.h"
#include "platform/core/FrameProfile.h"
#include "platform/core/PictureLoader.h"

bool GameView::Open(Engine::Runtime& runtime, bool offscreen, int width, int height) {
  Engine::WindowSettings window{offscreen, width, height, "Spotless City"};
  if (!platform_.Init(window, &runtime)) {
    if (offscreen) return false;
    std::fprintf(stderr, "spotless: no window could be opened; drawing offscreen instead\n");
    window.offscreen = true;
    if (!platform_.Init(window, &runtime)) return false;
  }
  runtime_ = &runtime;
  Engine::RendererSettings settings;
  settings.sortingLayers = CleaningTemplates::SortingLayers();
  settings.overlayPixelHeight = static_cast<float>(std::max(16, platform_.height() / 34));
  if (!renderer_.Init(settings)) return false;
  if (!platform_.offscreen()) audio_.Init();
  // What is drawn needs pictures: they are read ahead on a thread when the game hints at them.
  Engine::PictureLoader::Install(std::make_shared<Engine::ThreadedPictureLoader>());
  return true;
}

void GameView::Frame(Engine::Scene& scene, float deltaSeconds, const std::optional<Engine::PointerSample>& pointer) {
  platform_.NewFrame(scene, !pointer);
  if (pointer) scene.input().FeedPointer(pointer->pressed, pointer->screenPosition);
  scene.Step(deltaSeconds);
  const Engine::ProfileScope profile(Engine::ProfileArea::Drawing);
  renderer_.NewFrame(scene);
  renderer_.RenderFrame(scene, width(), height());
  if (showStats_) renderer_.RenderOverlay(OverlayLines::Of(scene), width(), height());
  audio_.NewFrame(scene);
}

void GameView::Present() {
  if (offscreen()) renderer_.Finish();
  platform_.Present();
}

void GameView::Close() {
  Engine::PictureLoader::Install(nullptr);
  audio_.Shutdown();
  renderer_.Shutdown();
  platform_.Shutdown();
}
