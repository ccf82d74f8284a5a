/*
 * Moves a fill value towards its target a little each frame. While the levels differ, Update steps
 * currentLevel by one at a time, and only when they agree does it head for targetValue.
 * SetRawValue stores the value and draws it on the rectangle, the image or both.
 */
#include "toolkit/ui/UIIncrementableGauge.h"

#include <algorithm>

#include "platform/core/Scene.h"

namespace Kesta::Toolkit::UI {

void UIIncrementableGauge::Awake() {
  currentLevel = 0;
  targetValue = 0;
  SetRawValue(0);
}

void UIIncrementableGauge::SetTargetValue(float value, int level) {
  if (value == targetValue && level == targetLevel) return;
  targetValue = std::clamp(value, 0.0f, 1.0f);
  targetLevel = level;
}

// Sets value and level together, so Update has no level left to roll through.
void UIIncrementableGauge::QuickResetToLevel(int level, float value) {
  targetValue = value;
  currentLevel = targetLevel = level;
  SetRawValue(value);
}

void UIIncrementableGauge::Update() {
  if (currentLevel == targetLevel) {
    IncValueToTarget(targetValue, currentValue_ < targetValue ? incSpeed : decSpeed);
  } else if (targetLevel > currentLevel) {
    // Going up from level 1 at 0.8 to level 3, the bar fills to 1, restarts at 0 as level 2, fills
    // again, restarts as level 3 and then heads for targetValue.
    LevelTransition(smoothLevelUp, 1, 1, 0);
  } else {
    LevelTransition(smoothLevelDown, -1, 0, 1);
  }
}

void UIIncrementableGauge::LevelTransition(bool smooth, int delta, float rollTarget, float afterValue) {
  if (!smooth) {
    // Without smoothing the level still changes by one per frame, but the bar jumps straight to
    // targetValue.
    currentLevel += delta;
    SetRawValue(targetValue);
  } else if (IncValueToTarget(rollTarget, levelincSpeed)) {
    currentLevel += delta;
    SetRawValue(afterValue);
  }
}

bool UIIncrementableGauge::IncValueToTarget(float target, float speed) {
  const bool up = target - currentValue_ >= 0;
  const float next = currentValue_ + (up ? 1.0f : -1.0f) * scene().time().deltaTime * speed;
  // A step that would pass the target stops on it, so the bar cannot swing around it.
  const bool reached = up ? target <= next : target >= next;
  SetRawValue(reached ? target : next);
  return reached;
}

void UIIncrementableGauge::SetRawValue(float value) {
  currentValue_ = value;
  const float shown = std::clamp(value, 0.0f, 1.0f);
  if (gaugeRect) {
    Engine::Vec2 anchor = gaugeRect->anchorMax();
    if (x) anchor.x = shown;
    if (y) anchor.y = shown;
    gaugeRect->SetAnchorMax(anchor);
  }
  if (gaugeImage) gaugeImage->fillAmount = shown * imageMaxFillRatio;
}

}  // namespace Kesta::Toolkit::UI
