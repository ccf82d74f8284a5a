/*
 * Rewrites a rectangle's vertical offsets once at start, to the configured margins on tall screens
 * and to zero on others, while its horizontal extent stays as it was.
 */
#include "game/screens/WideMargins.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

void WideMargins::Start() {
  const Engine::Vec2 screen = scene().input().ScreenSize();
  lastWidth = screen.x;
  lastHeight = screen.y;
  rect = gameObject().GetComponent<Engine::RectTransform>();
  if (!rect) return;
  const bool tall = lastWidth > 0 && lastHeight / lastWidth >= minWideRatio;
  // The lower and upper offsets are the corners' distances from their anchors.
  const Engine::Vec2 size = rect->sizeDelta();
  const Engine::Vec2 pivot = rect->pivot();
  const Engine::Vec2 position = rect->anchoredPosition();
  Engine::Vec2 lower{position.x - size.x * pivot.x, position.y - size.y * pivot.y};
  Engine::Vec2 upper{position.x + size.x * (1 - pivot.x), position.y + size.y * (1 - pivot.y)};
  lower.y = tall ? bottomOffset : 0;
  upper.y = tall ? topOffset : 0;
  const Engine::Vec2 newSize = upper - lower;
  rect->SetSizeDelta(newSize);
  // Inverts the corner formula above: at pivot 0.5, a lower.y of 20 and an upper.y of -30 give a
  // size delta of -50 and a position of -5.
  rect->SetAnchoredPosition({lower.x + newSize.x * pivot.x, lower.y + newSize.y * pivot.y});
}
