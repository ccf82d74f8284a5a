#pragma once
// On desktop, the back key (Escape) that no menu takes ends the game, once the record is saved.
#include "game/meta/SavedDataController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "toolkit/ui/UIMenusController.h"

class BackKeyQuit final : public Engine::ComponentT<BackKeyQuit> {
 public:
  Engine::Ref<SavedDataController> savedDataController;
  // Listened to when the scene has one; without menus every back key quits.
  Engine::Ref<Kesta::Toolkit::UI::UIMenusController> menus;

  // The loop stops once this is set.
  bool quitRequested() const { return quitRequested_; }

  static BackKeyQuit& Add(Engine::Scene& scene, SavedDataController& record);

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(savedDataController);
    visit(menus);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Quit();

  bool quitRequested_ = false;
};
