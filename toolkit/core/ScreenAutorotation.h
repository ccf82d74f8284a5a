#pragma once
// Follows the device's own auto-rotation setting each time the application regains focus.
#include "platform/core/Component.h"

namespace Kesta::Toolkit {

class ScreenAutorotation final : public Engine::ComponentT<ScreenAutorotation> {
 protected:
  void OnApplicationFocus(bool focused) override;
};

}  // namespace Kesta::Toolkit
