/*
 * Asks whether to quit when the back key is pressed on the desktop, and on a yes saves the record
 * and raises quitRequested_. Add builds the component together with its question; Start then
 * chooses who reports the key, the menus controller or Update itself.
 */
#include "app/BackKeyQuit.h"

#include "app/QuitQuestionView.h"
#include "platform/core/Log.h"
#include "platform/core/RuntimePlatform.h"
#include "platform/core/Scene.h"
#include "toolkit/ui/UIBackClaim.h"

BackKeyQuit& BackKeyQuit::Add(Engine::Scene& scene, SavedDataController& record) {
  BackKeyQuit& quit = scene.CreateObject("BackKeyQuit").AddComponent<BackKeyQuit>();
  quit.savedDataController = &record;
  const QuitQuestionView::Parts parts = QuitQuestionView::Build(scene);
  quit.question = &parts.root;
  // The callbacks hold a Ref and test it, so they do nothing once the component is gone.
  Engine::Ref<BackKeyQuit> self(&quit);
  parts.yes.onClick.AddListener(quit, [self] {
    if (self) self->Quit();
  });
  parts.no.onClick.AddListener(quit, [self] {
    if (self) self->Stay();
  });
  parts.root.AddComponent<Kesta::Toolkit::UI::UIBackClaim>().onBack = [self] {
    if (self) self->Stay();
  };
  return quit;
}

void BackKeyQuit::Start() {
  if (!menus) menus = scene().FindObjectOfType<Kesta::Toolkit::UI::UIMenusController>();
  if (menus) menus->onBackUnclaimed.AddListener(*this, [this] { Ask(); });
}

void BackKeyQuit::Update() {
  // With a menus controller the key arrives through onBackUnclaimed; reading it here too would
  // answer one press twice.
  if (menus.IsAssigned() || !scene().input().BackKeyDown()) return;
  if (Asking()) {
    Stay();
  } else {
    Ask();
  }
}

void BackKeyQuit::Ask() {
  // Phones leave the game through the system; only the desktop build closes itself.
  if (quitRequested_ || Engine::Application::Platform() != Engine::RuntimePlatform::Desktop) return;
  // Without a question to show, the key quits at once.
  if (question) {
    question->SetActive(true);
  } else {
    Quit();
  }
}

void BackKeyQuit::Stay() {
  if (question) question->SetActive(false);
}

void BackKeyQuit::Quit() {
  // A second yes neither saves nor logs again.
  if (quitRequested_) return;
  if (savedDataController) savedDataController->SaveData();
  Engine::Log::Info("Quit: the record is saved and the game closes");
  quitRequested_ = true;
}
