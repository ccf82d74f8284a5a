// The back key in the assembled game: every panel and popup open takes it and closes, the one in
// front first; with nothing open the desktop game asks "Quit?", and only Yes ends it.
#include <gtest/gtest.h>

#include <string>

#include "app/BackKeyQuit.h"
#include "app/ScreenLayout.h"
#include "platform/core/Files.h"
#include "tests/app/GamePanels.h"

namespace {

struct GameWithQuit : GameAtStart {
  BackKeyQuit& quit = BackKeyQuit::Add(game.scene, *game.app.savedDataController);

  // One press of the back key, and time for what it closes to play its way out.
  void PressBack() {
    game.scene.input().FeedBackKey(true);
    game.scene.Step(FrameSeconds);
    game.scene.input().FeedBackKey(false);
    Wait(1);
  }
  void Press(const char* button) const {
    ScreenLayout::Get<Engine::Button>(*game.scene.Find("QuitQuestion"), button)->onClick.Invoke();
  }
};

class EachPanel : public ::testing::TestWithParam<PanelCase> {};

class BackKey : public ::testing::Test, public GameWithQuit {};

}  // namespace

TEST_P(EachPanel, TakesTheBackKeyAndCloses) {
  GameWithQuit g;
  GetParam().open(g);
  g.Wait(0.5f);
  ASSERT_TRUE(GetParam().isOpen(g)) << "opened";
  g.PressBack();
  EXPECT_FALSE(GetParam().isOpen(g)) << "closed by the back key";
  EXPECT_FALSE(g.quit.Asking()) << "the key was the panel's, not the quit question's";
  EXPECT_FALSE(g.quit.quitRequested());
}

INSTANTIATE_TEST_SUITE_P(Panels, EachPanel, ::testing::ValuesIn(EveryPanel()), PanelName);

// A popup over a panel: the popup goes first, then the panel, then the question is asked.
TEST_F(BackKey, ThePopupInFrontClosesBeforeThePanelUnderIt) {
  Panel(2).ToggleState();
  hud.surfaces->cityPopup->OpenCity(FirstCity());
  Wait(0.5f);
  PressBack();
  EXPECT_FALSE(hud.surfaces->cityPopup->gameObject().activeSelf());
  EXPECT_TRUE(Panel(2).open) << "the city list stays under the closed city";
  PressBack();
  EXPECT_FALSE(Panel(2).open);
  EXPECT_FALSE(quit.Asking());
  PressBack();
  EXPECT_TRUE(quit.Asking());
}

// The privacy question closed by the key keeps the answer given before.
TEST_F(BackKey, ThePrivacyQuestionClosedByTheKeyKeepsTheAnswerInForce) {
  hud.ShowGdpr();
  Wait(0.2f);
  ASSERT_TRUE(Consent().IsOpen());
  EXPECT_TRUE(Consent().currentAnswer->gameObject().activeSelf()) << "declined at the start, and shown so";
  PressBack();
  EXPECT_FALSE(Consent().IsOpen());
  hud.ShowGdpr();
  Wait(0.2f);
  EXPECT_TRUE(Consent().IsOpen()) << "the privacy button asks again";
  EXPECT_TRUE(Consent().currentAnswer->gameObject().activeSelf()) << "still declined";
}

TEST_F(BackKey, WithNothingOpenTheGameAsksAndTheKeyAgainOrNoGoesBack) {
  PressBack();
  ASSERT_TRUE(quit.Asking()) << "Quit?";
  EXPECT_FALSE(quit.quitRequested());
  PressBack();
  EXPECT_FALSE(quit.Asking()) << "the key again goes back to the game";
  PressBack();
  ASSERT_TRUE(quit.Asking());
  Press("Panel/No");
  game.runner.Frame(FrameSeconds);
  EXPECT_FALSE(quit.Asking());
  EXPECT_FALSE(quit.quitRequested());
}

TEST_F(BackKey, YesSavesTheRecordAndEndsTheGame) {
  PressBack();
  ASSERT_TRUE(quit.Asking());
  Engine::Files::Remove(game.data.File(SavedDataController::defaultDataPath));
  Press("Panel/Yes");
  EXPECT_TRUE(quit.quitRequested());
  EXPECT_TRUE(Engine::Files::Exists(game.data.File(SavedDataController::defaultDataPath)));
}
