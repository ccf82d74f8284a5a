#pragma once
// Sits above a set of menus: registers itself with each at creation, shows the default one and
// hides the rest, keeps the stack of menus shown, and hands the back key to the topmost menu
// that accepts it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "toolkit/ui/UIMenuBase.h"

namespace Kesta::Toolkit::UI {

class UIMenusController : public Engine::ComponentT<UIMenusController> {
 public:
  Engine::Ref<UIMenuBase> defaultMenu;
  // The back key was pressed and no menu on the stack took it (the desktop build quits then).
  Engine::Event<> onBackUnclaimed;

  const std::vector<Engine::Ref<UIMenuBase>>& AllSubMenus() const { return allSubMenus_; }
  const std::vector<Engine::Ref<UIMenuBase>>& PopupStack() const { return popupStack_; }

  void HideAll();
  void HideAllExcept(const UIMenuBase* except);
  void PushPopup(UIMenuBase* popup);
  void PopPopup(const UIMenuBase* popup);
  // Kept for authored debug controls; it changes nothing.
  void ShowDebug(bool /*state*/) {}
  // Whether a menu on the stack took the back key.
  bool HandleBack();

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(defaultMenu);
    for (auto& menu : allSubMenus_) visit(menu);
    for (auto& menu : popupStack_) visit(menu);
  }

 protected:
  virtual void InitSubMenu(UIMenuBase& menu) { menu.SetMenuController(this); }
  void Awake() override;
  void Update() override;

 private:
  void InitSubMenus();

  std::vector<Engine::Ref<UIMenuBase>> allSubMenus_;
  std::vector<Engine::Ref<UIMenuBase>> popupStack_;
};

}  // namespace Kesta::Toolkit::UI
