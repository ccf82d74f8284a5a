/*
 * Checks the back key's way out of the game, first on a bare scene holding only a record, then in
 * the assembled game. The fixture feeds key presses and looks for the saved file. Tests of saving
 * delete that file shortly before quitting, so finding it afterwards proves a new write.
 */
#include <gtest/gtest.h>

#include "app/BackKeyQuit.h"
#include "app/GameScene.h"
#include "game/meta/SavedDataController.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Files.h"
#include "platform/core/RuntimePlatform.h"
#include "platform/core/Scene.h"
#include "support/ScratchRuntime.h"
#include "toolkit/ui/UIMenuBase.h"
#include "toolkit/ui/UIMenusController.h"

using Kesta::Toolkit::UI::UIMenuBase;
using Kesta::Toolkit::UI::UIMenusController;

namespace {

class BackKeyQuitTest : public ::testing::Test {
 protected:
  // The key is down for exactly one scene step and is let up afterwards, so each call counts as a
  // separate press.
  void PressBack() {
    scene.input().FeedBackKey(true);
    scene.Step(0.016f);
    scene.input().FeedBackKey(false);
  }

  bool Saved() const { return Engine::Files::Exists(folder.File(SavedDataController::defaultDataPath)); }

  // The order of these members matters: the scene is built on the folder's runtime and the record
  // lives in the scene, so each needs the one before it.
  ScratchRuntime folder;
  Engine::Scene scene{folder.runtime};
  SavedDataController& record = scene.CreateObject("record").AddComponent<SavedDataController>();
};

}  // namespace

TEST_F(BackKeyQuitTest, WithoutMenusTheBackKeyAsksAndYesSavesAndQuits) {
  BackKeyQuit& quit = BackKeyQuit::Add(scene, record);
  scene.Step(0.016f);
  Engine::Files::Remove(folder.File(SavedDataController::defaultDataPath));
  PressBack();
  EXPECT_TRUE(quit.Asking());
  // The presses alternate: the first asks, the second withdraws the question, the third asks
  // again. None of them quits.
  PressBack();
  EXPECT_FALSE(quit.Asking()) << "the key again goes back";
  PressBack();
  EXPECT_FALSE(quit.quitRequested());
  // Called directly in place of pressing Yes.
  quit.Quit();
  EXPECT_TRUE(quit.quitRequested());
  EXPECT_TRUE(Saved()) << "the record is written before the game closes";
}

TEST_F(BackKeyQuitTest, WithoutAQuestionTheBackKeyQuitsAtOnce) {
  BackKeyQuit& quit = BackKeyQuit::Add(scene, record);
  // With no question to show, the first press has to quit.
  quit.question = nullptr;
  scene.Step(0.016f);
  PressBack();
  EXPECT_TRUE(quit.quitRequested());
}

TEST_F(BackKeyQuitTest, AMenuThatTakesTheKeyKeepsTheGameOpen) {
  Engine::GameObject& root = scene.CreateObject("Menus");
  // The menus are put together while their root is inactive, so hideOnBack is set and the popup is
  // in its place before the tree is switched on.
  root.SetActive(false);
  root.AddComponent<UIMenusController>();
  UIMenuBase& popup = scene.CreateObject("Popup", &root).AddComponent<UIMenuBase>();
  popup.hideOnBack = true;
  root.SetActive(true);
  BackKeyQuit& quit = BackKeyQuit::Add(scene, record);
  scene.Step(0.016f);
  popup.Show();
  // The popup uses up this press; only the next one, with the popup hidden, reaches the quit
  // question.
  PressBack();
  EXPECT_FALSE(quit.quitRequested());
  EXPECT_FALSE(popup.gameObject().activeSelf());
  PressBack();
  EXPECT_TRUE(quit.Asking()) << "nothing left to close";
}

TEST_F(BackKeyQuitTest, PhonesLeaveThroughTheSystem) {
  // Set before BackKeyQuit is added, so it meets Android from the start.
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  BackKeyQuit& quit = BackKeyQuit::Add(scene, record);
  scene.Step(0.016f);
  PressBack();
  EXPECT_FALSE(quit.Asking());
  EXPECT_FALSE(quit.quitRequested());
  // The platform is static and outlives the scene, so it is put back for the tests that follow.
  // The checks above are EXPECTs, which do not leave the test early, so this line is still reached
  // when one fails.
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop);
}

TEST(BackKeyQuitInTheGame, TheHudRefusesTheKeySoTheGameAsksAndYesSavesAndCloses) {
  ScratchRuntime folder;
  Engine::Scene scene{folder.runtime};
  AppController& app = GameScene::Assemble(scene);
  BackKeyQuit& quit = BackKeyQuit::Add(scene, *app.savedDataController);
  Engine::HeadlessRunner runner(scene);
  runner.Frame(1.0f / 60);
  // Without this the test could pass merely because no menus were there to take the key.
  ASSERT_NE(scene.FindObjectOfType<UIMenusController>(), nullptr) << "the game's menus are there";
  Engine::Files::Remove(folder.File(SavedDataController::defaultDataPath));
  scene.input().FeedBackKey(true);
  scene.Step(1.0f / 60);
  EXPECT_TRUE(quit.Asking());
  quit.Quit();
  EXPECT_TRUE(quit.quitRequested());
  EXPECT_TRUE(Engine::Files::Exists(folder.File(SavedDataController::defaultDataPath)));
}
