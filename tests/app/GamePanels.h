/*
 * Brings an assembled game to a settled start and describes, as a list of cases, how to open each
 * panel and how to recognise it as open, so that a parameterised test can run once per case. A
 * test builds a GameAtStart, hands it to the case's open, runs frames with Wait and then asks
 * isOpen about the same game. The cases hold no game themselves, so each test can start from a
 * fresh one.
 */
#pragma once
// The assembled game a few seconds in, its first privacy question declined, and every panel and
// popup a player can open over it: how to open each and how to tell that it is open.
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/ScreenLayout.h"
#include "game/definitions/SurfaceDef.h"
#include "game/screens/UICoreGame.h"
#include "game/screens/UILanguagePicker.h"
#include "game/screens/UIToggleGroup.h"
#include "game/screens/UIToggleMenu.h"
#include "game/services/UIConsentDialog.h"
#include "tests/app/AssembledGame.h"
#include "toolkit/ui/UIDebugToggle.h"

struct GameAtStart {
  static constexpr float FrameSeconds = 1.0f / 60.0f;

  AssembledGame game;
  // Members are initialised in the order they are declared, so this has to stay below game, whose
  // scene it searches. The scene must contain a UICoreGame, as the result is dereferenced at once.
  UICoreGame& hud = *game.scene.FindObjectOfType<UICoreGame>();

  explicit GameAtStart(Engine::Vec2 screen = {1080, 1920}) : game(screen) {
    Wait(3);
    // The question is answered only if it is open after the first three seconds, so a start that
    // does not ask it works too.
    if (UIConsentDialog& dialog = Consent(); dialog.IsOpen()) dialog.declineButton->onClick.Invoke();
    Wait(0.5f);
  }

  void Wait(float seconds) {
    // Runs whole frames until their summed time reaches the given seconds, so it rounds up: 0.02 s
    // takes two frames of 1/60 s, and 0 takes none.
    for (float t = 0; t < seconds; t += FrameSeconds) game.runner.Frame(FrameSeconds);
  }
  bool Active(const char* name) const {
    const Engine::GameObject* object = game.scene.Find(name);
    // A name that is not found counts as inactive. activeSelf is the object's own switch and takes
    // no account of an inactive parent.
    return object && object->activeSelf();
  }
  UIConsentDialog& Consent() const { return *game.scene.Find("ConsentDialog")->GetComponent<UIConsentDialog>(); }
  UIToggleMenu& Panel(size_t index) const { return *hud.panels->subMenus.at(index); }
  std::shared_ptr<const SurfaceDef> FirstCity() const { return game.app.fasterCoredef->levels.at(0).newSurfaces.at(0); }
  // A menu's object can still be active while the menu is hiding, so both are checked and a popup
  // on its way out does not count as shown.
  static bool Shown(const Kesta::Toolkit::UI::UIMenuBase& menu) { return menu.gameObject().activeSelf() && !menu.IsHiding(); }
};

struct PanelCase {
  const char* name;
  std::function<void(GameAtStart&)> open;
  std::function<bool(GameAtStart&)> isOpen;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
  // instead of the raw bytes of the struct.
  friend void PrintTo(const PanelCase& c, std::ostream* out) { *out << c.name; }
};

// GoogleTest builds the test's name from this, so case names must be unique and use only letters,
// digits and underscores.
inline std::string PanelName(const ::testing::TestParamInfo<PanelCase>& panel) { return panel.param.name; }

inline std::vector<PanelCase> EveryPanel() {
  // The functions run after EveryPanel has returned, so they capture the index by value.
  const auto bottomPanel = [](const char* name, size_t index) {
    return PanelCase{name, [index](GameAtStart& g) { g.Panel(index).ToggleState(); },
                     [index](GameAtStart& g) { return g.Panel(index).open; }};
  };
  // The case's name and the object that proves it open can differ: RewardedVideo is open once
  // UIFakeVideoAd is active. The object's name is kept as a bare pointer, so it must outlive the
  // cases, as a string literal does.
  const auto overlay = [](const char* name, const char* object, std::function<void(GameAtStart&)> open) {
    return PanelCase{name, std::move(open), [object](GameAtStart& g) { return g.Active(object); }};
  };
  return {
      bottomPanel("Upgrades", 0), bottomPanel("Album", 1), bottomPanel("Cities", 2),
      PanelCase{"CityPopup", [](GameAtStart& g) { g.hud.surfaces->cityPopup->OpenCity(g.FirstCity()); },
                [](GameAtStart& g) { return GameAtStart::Shown(*g.hud.surfaces->cityPopup); }},
      PanelCase{"IdlePopup",
                [](GameAtStart& g) { g.hud.rewardsPopup->ShowWithRewards(50, "popup.idleReward", [] {}, nullptr); },
                [](GameAtStart& g) { return GameAtStart::Shown(*g.hud.rewardsPopup); }},
      PanelCase{"LevelUpPopup", [](GameAtStart& g) { g.hud.levelUpPopup->ShowWithLevel(100, "", 3, 4, [] {}, nullptr); },
                [](GameAtStart& g) { return GameAtStart::Shown(*g.hud.levelUpPopup); }},
      PanelCase{"TicketPopup",
                [](GameAtStart& g) { g.hud.levelUpPopupTicket->ShowWithLevel(100, "", 1, 2, [] {}, nullptr); },
                [](GameAtStart& g) { return GameAtStart::Shown(*g.hud.levelUpPopupTicket); }},
      PanelCase{"LanguageSetting",
                [](GameAtStart& g) {
                  ScreenLayout::Get<Engine::Button>(*g.game.scene.Find("UICoreGame"), "Top/Language")->onClick.Invoke();
                },
                [](GameAtStart& g) { return g.game.scene.Find("LanguagePicker")->GetComponent<UILanguagePicker>()->IsOpen(); }},
      PanelCase{"PrivacyQuestion", [](GameAtStart& g) { g.hud.ShowGdpr(); },
                [](GameAtStart& g) { return g.Consent().IsOpen(); }},
      overlay("DebugPanel", "Sheet",
              [](GameAtStart& g) {
                // The toggle sits on DebugPanel, but the case counts as open by a different
                // object, Sheet.
                g.game.scene.Find("DebugPanel")->GetComponent<Kesta::Toolkit::UI::UIDebugToggle>()->SetEnabled(true);
              }),
      overlay("CrossPromotionCard", "CrossPromoCard",
              [](GameAtStart& g) { g.game.scene.Find("CrossPromoCard")->SetActive(true); }),
      overlay("RewardedVideo", "UIFakeVideoAd", [](GameAtStart& g) { g.game.app.ShowRewardedAd(); }),
  };
}
