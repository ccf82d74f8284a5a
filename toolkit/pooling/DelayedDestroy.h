#pragma once
// Hands its object back (to the pool, or destroys it) after a delay, restarted at each reuse.
#include "platform/core/Component.h"
#include "toolkit/pooling/PooledObjectListener.h"

namespace Kesta::Toolkit {

class DelayedDestroy final : public Engine::ComponentT<DelayedDestroy>, public PooledObjectListener {
 public:
  float delay = 1;
  bool unscaledTime = false;
  float remainingDelay = 0;

  void OnRelease() override {}
  void OnReset() override { remainingDelay = delay; }

 protected:
  void Start() override { remainingDelay = delay; }
  void Update() override;
};

}  // namespace Kesta::Toolkit
