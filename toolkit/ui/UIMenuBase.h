#pragma once
// A screen or popup: shown by switching its object on and firing the animator's "Show" trigger,
// hidden by its "Hide" trigger (whose clip ends by calling DisableNow) or at once without one.
// Its controller keeps the stack of menus shown, which the back key closes from the top.
#include <optional>
#include <string>

#include "platform/core/AnimationEvent.h"
#include "platform/core/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Kesta::Toolkit::UI {

class UIMenusController;

class UIMenuBase : public Engine::ComponentT<UIMenuBase>, public Engine::IAnimationEventReceiver {
 public:
  class UIMenuEvent : public Engine::Event<const std::string&> {};
  class UIMenuInteractionEvent : public Engine::Event<const std::string&, const std::string&> {};

  Engine::Ref<Engine::GameObject> toEnableOnShow;
  bool hideOnBack = false;
  UIMenuEvent onShow;
  UIMenuEvent onHide;
  UIMenuInteractionEvent onInteraction;

  virtual void Show();
  virtual void Hide();
  // Whether the back key closed this menu.
  virtual bool OnBack();
  // The end of a hide animation: switches the menu off at once.
  void DisableNow();
  // The hide clips end with the event "DisableNow"; menus with their own end handlers add them.
  bool OnAnimationEvent(const Engine::AnimationEvent& event) override;

  void SetMenuController(UIMenusController* controller) { menuController = controller; }
  UIMenusController* MenuController() const { return menuController.Get(); }
  Engine::Animator* Animator() const { return animator.Get(); }
  void SetAnimator(Engine::Animator* value) { animator = value; }
  // Between a Hide that plays its animation and the end of that animation.
  bool IsHiding() const { return hiding_; }

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(animator);
    visit(toEnableOnShow);
    visit(menuController);
  }

 protected:
  void OnInteraction(const std::string& interactionId);
  void ResetTrigger(const std::string& id);
  // The animator parameter's name hash; nothing without an animator switched on, or without it.
  std::optional<int> GetAnimParameter(const std::string& name) const;

  Engine::Ref<Engine::Animator> animator;

 private:
  // A menu that hides through its animation takes no more presses until it is shown again; the
  // menu's canvas group (added when missing) carries that.
  void SetInteractable(bool interactable);

  Engine::Ref<UIMenusController> menuController;
  bool hiding_ = false;
};

}  // namespace Kesta::Toolkit::UI
