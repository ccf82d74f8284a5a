/*
 * Fits an orthographic camera to a minimum visible area, once, at start.
 */
#include "game/flow/CameraSizeMin.h"

#include <algorithm>

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

float CameraSizeMin::OrthographicSizeFor(Engine::Vec2 sizeMin, Engine::Vec2 screenSize) {
  // The width need is converted to a height by the screen ratio, and the larger need wins. For
  // sizeMin (3, 5), a 1000 x 2000 screen gives max(6, 5) = 6, and a 2000 x 1000 screen gives
  // max(1.5, 5) = 5.
  return std::max(sizeMin.x * (screenSize.y / screenSize.x), sizeMin.y);
}

void CameraSizeMin::Start() {
  Engine::Camera* camera = gameObject().GetComponent<Engine::Camera>();
  if (!camera) return;
  const Engine::Vec2 screen = scene().input().ScreenSize();
  // A zero-width screen (a minimised window) would give an infinite size: keep the authored one.
  if (screen.x <= 0 || screen.y <= 0) {
    Engine::Log::Warning("CameraSizeMin: screen size {0} x {1} is not usable, camera size left at {2}", screen.x,
                         screen.y, camera->orthographicSize);
    return;
  }
  camera->orthographicSize = OrthographicSizeFor(sizeMin, screen);
}
