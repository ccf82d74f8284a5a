/*
 * Waits for a back press that nothing else claims, reported by the menus if the scene has them or
 * else read from the input, and answers it once by saving the record and raising a flag.
 */
#include "app/BackKeyQuit.h"

#include "platform/core/Log.h"
#include "platform/core/RuntimePlatform.h"
#include "platform/core/Scene.h"

BackKeyQuit& BackKeyQuit::Add(Engine::Scene& scene, SavedDataController& record) {
  BackKeyQuit& quit = scene.CreateObject("BackKeyQuit").AddComponent<BackKeyQuit>();
  quit.savedDataController = &record;
  return quit;
}

void BackKeyQuit::Start() {
  if (!menus) menus = scene().FindObjectOfType<Kesta::Toolkit::UI::UIMenusController>();
  if (menus) menus->onBackUnclaimed.AddListener(*this, [this] { Quit(); });
}

void BackKeyQuit::Update() {
  // Polling is for scenes without menus; with them, a key that a menu had taken would quit too.
  if (!menus.IsAssigned() && scene().input().BackKeyDown()) Quit();
}

void BackKeyQuit::Quit() {
  // Phones leave the game through the system; only the desktop build closes itself.
  if (quitRequested_ || Engine::Application::Platform() != Engine::RuntimePlatform::Desktop) return;
  if (savedDataController) savedDataController->SaveData();
  Engine::Log::Info("Back key: the record is saved and the game closes");
  quitRequested_ = true;
}
