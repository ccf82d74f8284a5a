/*
 * Moves the element in a routine that waits out the delay, then sets a new position once a frame
 * until the duration is used up. Start and offset are read once after the delay, so a target that
 * moves later is not followed.
 */
#include "toolkit/ui/UIMoveToTarget.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "toolkit/pooling/PoolsManager.h"

namespace Kesta::Toolkit::UI {

void UIMoveToTarget::Start() {
  rectTransform = gameObject().GetComponent<Engine::RectTransform>();
  if (autoStart) StartMove();
}

void UIMoveToTarget::StartMove() { scene().StartRoutine(Move(), this); }

Engine::Routine UIMoveToTarget::Move() {
  co_await Engine::WaitForEndOfFrame{};
  co_await Engine::WaitForSeconds{initialDelay};
  // Enabled before its first frame: the own rectangle is only taken then.
  if (!rectTransform) rectTransform = gameObject().GetComponent<Engine::RectTransform>();
  if (rectTransform && target) {
    const Engine::Vec2 start = rectTransform->anchoredPosition();
    const Engine::Vec2 offset = target->anchoredPosition() - start;
    float remaining = animDuration;
    while (remaining > 0) {
      remaining -= scene().time().deltaTime;
      // With a duration of 1 and frames of 0.25, t takes 0.25, 0.5, 0.75 and 1.
      const float t = 1 - remaining / animDuration;
      rectTransform->SetAnchoredPosition({start.x + xCurve.Evaluate(t) * offset.x, start.y + yCurve.Evaluate(t) * offset.y});
      co_await Engine::WaitForEndOfFrame{};
    }
  }
  // Outside the check above, so an element without a target is handed back too.
  if (destroyOnEnd) Pooling::PoolsManager::ReleaseObject(gameObject());
}

}  // namespace Kesta::Toolkit::UI
