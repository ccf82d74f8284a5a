#pragma once
// The base of every game screen and popup: a menu that knows the game controller.
#include "game/meta/AppController.h"
#include "platform/core/Ref.h"
#include "toolkit/ui/UIMenuBase.h"
// Complete, so that screens can copy and visit the menu-controller reference they inherit.
#include "toolkit/ui/UIMenusController.h"

class UIMenu : public Engine::ComponentT<UIMenu, Kesta::Toolkit::UI::UIMenuBase> {
 public:
  void Setup(AppController* controller) {
    appController = controller;
    OnSetup();
  }

  void VisitRefs(Engine::RefVisitor& visit) override {
    UIMenuBase::VisitRefs(visit);
    visit(appController);
  }

 protected:
  // Screens that need the game controller when they are handed it.
  virtual void OnSetup() {}

  Engine::Ref<AppController> appController;
};
