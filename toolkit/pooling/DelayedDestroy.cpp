/*
 * Counts remainingDelay down by scaled or unscaled frame time and releases the object once it
 * reaches zero or less.
 */
#include "toolkit/pooling/DelayedDestroy.h"

#include "platform/core/Scene.h"
#include "toolkit/pooling/PoolsManager.h"

namespace Kesta::Toolkit {

void DelayedDestroy::Update() {
  const Engine::Time& time = scene().time();
  remainingDelay -= unscaledTime ? time.unscaledDeltaTime : time.deltaTime;
  if (remainingDelay <= 0) Pooling::PoolsManager::ReleaseObject(gameObject());
}

}  // namespace Kesta::Toolkit
