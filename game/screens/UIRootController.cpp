/*
 * Awake sets up the menus below this object first, so they hold the controller before Start shows
 * the core screen.
 */
#include "game/screens/UIRootController.h"

#include "game/screens/UICoreGame.h"
#include "platform/core/GameObject.h"

void UIRootController::VisitRefs(Engine::RefVisitor& visit) {
  visit(appController);
  visit(coreGame);
}

void UIRootController::Awake() {
  for (UIMenu* menu : gameObject().GetComponentsInChildren<UIMenu>(true)) menu->Setup(appController.Get());
}

void UIRootController::Start() {
  if (coreGame) coreGame->Show();
}
