#include "toolkit/ui/UIBackClaim.h"

#include "platform/core/Scene.h"
#include "toolkit/ui/UIMenusController.h"

namespace Kesta::Toolkit::UI {

void UIBackClaim::OnEnable() {
  // Overlays are built before the interface's menus: the controller is found when first needed.
  if (!MenuController()) SetMenuController(scene().FindObjectOfType<UIMenusController>());
  if (UIMenusController* menus = MenuController()) menus->PushPopup(this);
}

void UIBackClaim::OnDisable() {
  if (UIMenusController* menus = MenuController()) menus->PopPopup(this);
}

bool UIBackClaim::OnBack() {
  if (onBack) onBack();
  return true;
}

}  // namespace Kesta::Toolkit::UI
