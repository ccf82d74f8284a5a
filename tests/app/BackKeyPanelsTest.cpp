// The back key in the assembled game: every panel and popup open takes it and closes, the one in
// front first; with nothing open the desktop game asks "Quit?", and only Yes ends it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/BackKeyQuit.h"
#include "app/ScreenLayout.h"
#include "game/screens/UICoreGame.h"
#include "game/services/UIConsentDialog.h"
#include "platform/core/Files.h"
#include "tests/app/AssembledGame.h"
#include "toolkit/ui/UIDebugToggle.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

// The game a few seconds in, its first privacy question answered.
struct GameWithQuit {
  AssembledGame game;
  UICoreGame& hud = *game.scene.FindObjectOfType<UICoreGame>();
  BackKeyQuit& quit = BackKeyQuit::Add(game.scene, *game.app.savedDataController);

  GameWithQuit() {
    Wait(3);
    if (UIConsentDialog& dialog = Consent(); dialog.IsOpen()) dialog.declineButton->onClick.Invoke();
    Wait(0.5f);
  }

  void Wait(float seconds) {
    for (float t = 0; t < seconds; t += FrameSeconds) game.runner.Frame(FrameSeconds);
  }
  // One press of the back key, and time for what it closes to play its way out.
  void PressBack() {
    game.scene.input().FeedBackKey(true);
    game.scene.Step(FrameSeconds);
    game.scene.input().FeedBackKey(false);
    Wait(1);
  }
  bool Active(const char* name) const {
    const Engine::GameObject* object = game.scene.Find(name);
    return object && object->activeSelf();
  }
  UIConsentDialog& Consent() const { return *game.scene.Find("ConsentDialog")->GetComponent<UIConsentDialog>(); }
  UIToggleMenu& Panel(size_t index) const { return *hud.panels->subMenus.at(index); }
  std::shared_ptr<const SurfaceDef> FirstCity() const { return game.app.fasterCoredef->levels.at(0).newSurfaces.at(0); }
  void Press(const char* button) const {
    ScreenLayout::Get<Engine::Button>(*game.scene.Find("QuitQuestion"), button)->onClick.Invoke();
  }
  static bool Shown(const Kesta::Toolkit::UI::UIMenuBase& menu) { return menu.gameObject().activeSelf() && !menu.IsHiding(); }
};

struct PanelCase {
  const char* name;
  std::function<void(GameWithQuit&)> open;
  std::function<bool(GameWithQuit&)> isOpen;
};
void PrintTo(const PanelCase& c, std::ostream* out) { *out << c.name; }

PanelCase BottomPanel(const char* name, size_t index) {
  return {name, [index](GameWithQuit& g) { g.Panel(index).ToggleState(); },
          [index](GameWithQuit& g) { return g.Panel(index).open; }};
}

PanelCase Overlay(const char* name, const char* object, std::function<void(GameWithQuit&)> open) {
  return {name, std::move(open), [object](GameWithQuit& g) { return g.Active(object); }};
}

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

INSTANTIATE_TEST_SUITE_P(
    Panels, EachPanel,
    ::testing::Values(
        BottomPanel("Upgrades", 0), BottomPanel("Album", 1), BottomPanel("Cities", 2),
        PanelCase{"CityPopup", [](GameWithQuit& g) { g.hud.surfaces->cityPopup->OpenCity(g.FirstCity()); },
                  [](GameWithQuit& g) { return GameWithQuit::Shown(*g.hud.surfaces->cityPopup); }},
        PanelCase{"IdlePopup",
                  [](GameWithQuit& g) { g.hud.rewardsPopup->ShowWithRewards(50, "popup.idleReward", [] {}, nullptr); },
                  [](GameWithQuit& g) { return GameWithQuit::Shown(*g.hud.rewardsPopup); }},
        PanelCase{"LevelUpPopup", [](GameWithQuit& g) { g.hud.levelUpPopup->ShowWithLevel(100, "", 3, 4, [] {}, nullptr); },
                  [](GameWithQuit& g) { return GameWithQuit::Shown(*g.hud.levelUpPopup); }},
        PanelCase{"TicketPopup",
                  [](GameWithQuit& g) { g.hud.levelUpPopupTicket->ShowWithLevel(100, "", 1, 2, [] {}, nullptr); },
                  [](GameWithQuit& g) { return GameWithQuit::Shown(*g.hud.levelUpPopupTicket); }},
        PanelCase{"PrivacyQuestion", [](GameWithQuit& g) { g.hud.ShowGdpr(); },
                  [](GameWithQuit& g) { return g.Consent().IsOpen(); }},
        Overlay("DebugPanel", "Sheet",
                [](GameWithQuit& g) {
                  g.game.scene.Find("DebugPanel")->GetComponent<Kesta::Toolkit::UI::UIDebugToggle>()->SetEnabled(true);
                }),
        Overlay("CrossPromotionCard", "CrossPromoCard",
                [](GameWithQuit& g) { g.game.scene.Find("CrossPromoCard")->SetActive(true); }),
        Overlay("RewardedVideo", "UIFakeVideoAd", [](GameWithQuit& g) { g.game.app.ShowRewardedAd(); })),
    [](const ::testing::TestParamInfo<PanelCase>& panel) { return std::string(panel.param.name); });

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
