#pragma once
// On desktop, the back key (Escape) that no panel or menu takes asks "Quit?": Yes saves the record
// and ends the game, No (or the back key again) goes back to it.
#include "game/meta/SavedDataController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "toolkit/ui/UIMenusController.h"

class BackKeyQuit final : public Engine::ComponentT<BackKeyQuit> {
 public:
  Engine::Ref<SavedDataController> savedDataController;
  // Listened to when the scene has one; without menus every back key goes to the question.
  Engine::Ref<Kesta::Toolkit::UI::UIMenusController> menus;
  // The question, with Yes and No wired to Quit and Stay; without one the back key quits at once.
  Engine::Ref<Engine::GameObject> question;

  // The loop stops once this is set.
  bool quitRequested() const { return quitRequested_; }
  bool Asking() const { return question && question->activeSelf(); }

  // The component with its question, built over the scene's other screens.
  static BackKeyQuit& Add(Engine::Scene& scene, SavedDataController& record);

  void Ask();
  void Quit();
  void Stay();

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(savedDataController);
    visit(menus);
    visit(question);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool quitRequested_ = false;
};
