/*
 * Collects the menus found below its object, gives each a link back to itself, then shows the
 * default one and hides the others. Popups pushed later are kept in a separate stack, and a back
 * key press walks it from the newest entry down until a menu accepts.
 */
#include "toolkit/ui/UIMenusController.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Kesta::Toolkit::UI {

void UIMenusController::Awake() {
  // Must come first, because HideAllExcept walks the list that this fills.
  InitSubMenus();
  if (defaultMenu) {
    defaultMenu->Show();
    HideAllExcept(defaultMenu.Get());
  } else {
    HideAll();
  }
}

void UIMenusController::InitSubMenus() {
  allSubMenus_.clear();
  for (UIMenuBase* menu : gameObject().GetComponentsInChildren<UIMenuBase>(true)) allSubMenus_.emplace_back(menu);
  for (const auto& menu : allSubMenus_) InitSubMenu(*menu);
}

void UIMenusController::HideAll() { HideAllExcept(nullptr); }

void UIMenusController::HideAllExcept(const UIMenuBase* except) {
  // A copy: a hidden menu may take others with it.
  const std::vector<Engine::Ref<UIMenuBase>> menus = allSubMenus_;
  for (const auto& menu : menus) {
    if (menu && menu.Get() != except) menu->Hide();
  }
}

void UIMenusController::PushPopup(UIMenuBase* popup) { popupStack_.emplace_back(popup); }

void UIMenusController::PopPopup(const UIMenuBase* popup) {
  // Removes the popup wherever it stands in the stack; one that isn't there changes nothing.
  std::erase_if(popupStack_, [popup](const Engine::Ref<UIMenuBase>& entry) { return entry.Get() == popup; });
}

void UIMenusController::Update() {
  if (scene().input().BackKeyDown() && !HandleBack()) onBackUnclaimed.Invoke();
}

bool UIMenusController::HandleBack() {
  // A copy: the menu that closes leaves the stack while it is walked.
  const std::vector<Engine::Ref<UIMenuBase>> stack = popupStack_;
  for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry) {
    // With three menus pushed, the third is asked first; if it refuses and the second accepts, the
    // first is not asked.
    if (*entry && (*entry)->OnBack()) return true;
  }
  return false;
}

}  // namespace Kesta::Toolkit::UI
