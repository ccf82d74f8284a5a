#pragma once
// A panel outside the menus (on a canvas of its own, over them) that takes the back key while it is
// shown: from its enabling to its disabling it stands on top of the menus' stack, and the back key
// runs its action instead of closing what lies under it.
#include <functional>

#include "toolkit/ui/UIMenuBase.h"
// Complete, so that the menu-controller reference it inherits can be copied and visited.
#include "toolkit/ui/UIMenusController.h"

namespace Kesta::Toolkit::UI {

class UIBackClaim final : public Engine::ComponentT<UIBackClaim, UIMenuBase> {
 public:
  // What the back key does to the panel (close it, or nothing while it must be answered).
  std::function<void()> onBack;

  bool OnBack() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kesta::Toolkit::UI
