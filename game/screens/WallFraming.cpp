#include "game/screens/WallFraming.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/ui/Canvas.h"

float WallFraming::OrthographicSizeFor(Engine::Rect wall, float cameraY, Engine::Vec2 screen, float top, float bottom,
                                       float marginSides, float marginBelow, float minimum) {
  float size = minimum;
  // A world height y shows at row (y - cameraY) / size * H / 2 + H / 2.
  const float topShare = 2 * top / screen.y - 1;
  const float bottomShare = 1 - 2 * bottom / screen.y;
  if (topShare > 0) size = std::max(size, (wall.y + wall.height + marginSides - cameraY) / topShare);
  if (bottomShare > 0) size = std::max(size, (cameraY - wall.y + marginBelow) / bottomShare);
  const float halfWidth = std::max(std::abs(wall.x), std::abs(wall.x + wall.width)) + marginSides;
  return std::max(size, halfWidth * screen.y / screen.x);
}

void WallFraming::Update() {
  const Engine::Vec2 screen = scene().input().ScreenSize();
  if (!camera || !core || screen.x <= 0 || screen.y <= 0) return;
  const CleanableSurface* wall = core->currentSurface.Get();
  if (!wall || wall->Width() <= 0 || wall->Height() <= 0) return;
  const Engine::Vec2 low = wall->PixelToWorldPos(0, 0);
  const Engine::Vec2 high = wall->PixelToWorldPos(wall->Width(), wall->Height());
  const Engine::Vec3 eye = camera->transform().position();
  // Centred on the camera, as at rest: during a move the wall is on its way to the middle.
  const Engine::Rect bounds{-(high.x - low.x) / 2, low.y, high.x - low.x, high.y - low.y};
  const float top = topBar ? topBar->ScreenRect().y : screen.y;
  const float bottom = bottomBar ? bottomBar->ScreenRect().y + bottomBar->ScreenRect().height : 0;
  // The brush works above the finger: the wall's lowest row is washed by a finger below it.
  float below = margin;
  if (const HandCleaner* hand = core->handCleaner.Get()) {
    below = std::max(margin, hand->delta.y - static_cast<float>(hand->Height()) / 2 / Cleaner::PPU + margin);
  }
  const float minimum = sizeMin ? CameraSizeMin::OrthographicSizeFor(sizeMin->sizeMin, screen) : camera->orthographicSize;
  camera->orthographicSize = OrthographicSizeFor(bounds, eye.y, screen, top, bottom, margin, below, minimum);
  SetCurtains(screen, camera->orthographicSize, bounds.width / 2);
}

void WallFraming::SetCurtains(Engine::Vec2 screen, float size, float wallHalfWidth) const {
  // Open up to where the neighbouring walls begin: their backdrops may show, their dirt not.
  const float pixelsPerUnit = screen.y / (2 * size);
  const float open = 2 * (core->sectionDeltaX - wallHalfWidth) * pixelsPerUnit;
  const float width = std::max(0.0f, (screen.x - open) / 2);
  for (const Engine::Ref<Engine::RectTransform>& curtain : {leftCurtain, rightCurtain}) {
    if (!curtain) continue;
    curtain->gameObject().SetActive(width > 0);
    Engine::Canvas* canvas = curtain->gameObject().GetComponentInParent<Engine::Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    curtain->SetSizeDelta({scale > 0 ? width / scale : width, curtain->sizeDelta().y});
  }
}
