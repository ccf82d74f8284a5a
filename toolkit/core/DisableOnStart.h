#pragma once
// Present and set up at load, hidden from its first frame on.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Kesta::Toolkit {

class DisableOnStart final : public Engine::ComponentT<DisableOnStart> {
 protected:
  void Start() override { gameObject().SetActive(false); }
};

}  // namespace Kesta::Toolkit
