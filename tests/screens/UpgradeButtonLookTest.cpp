/*
 * Tests what the upgrade buttons show for a given state of the game: price, free, lock and maximum
 * marks, and localized texts. The fixture's constructor builds the localization, the canvas and
 * the buttons, while the game itself starts only when a test calls StartApp. A test that needs
 * special saved data therefore sets it first, then starts the app, refreshes the buttons from it
 * and looks up buttons and their child parts by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/UpgradeButtons.h"
#include "game/screens/UpgradeButtonLook.h"
#include "meta/AppFixture.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/EventSystem.h"
#include "platform/core/ui/RectTransform.h"
#include "platform/core/ui/RichText.h"
#include "toolkit/localization/LocalizationManager.h"

using Kesta::Toolkit::Localization::LocalesList;
using Kesta::Toolkit::Localization::LocalizationManager;

namespace {

class UpgradeButtonLookTest : public AppFixture {
 protected:
  UpgradeButtonLookTest() {
    scene.input().SetScreenSize({1080, 1920});
    Engine::GameObject& localization = scene.CreateObject("localization");
    // The object stays inactive until localesList is set, so the manager is not active without its
    // locales.
    localization.SetActive(false);
    auto& manager = localization.AddComponent<LocalizationManager>();
    manager.localesList = LocalesList::Load(SPOTLESS_SOURCE_DIR "/assets");
    localization.SetActive(true);
    manager.SetLanguage(Engine::SystemLanguage::English);
    Engine::GameObject& canvasObject = scene.CreateObject("canvas");
    canvasObject.AddComponent<Engine::RectTransform>();
    canvasObject.AddComponent<Engine::Canvas>();
    scene.CreateObject("events").AddComponent<Engine::EventSystem>();
    conf = UpgradeButtonsConf::Load(SPOTLESS_SOURCE_DIR "/assets");
    buttons = UpgradeButtons::BuildAll(scene, canvasObject, conf);
  }

  // Call it after StartApp, since it dereferences app. The frame at the end runs the scene once on
  // the new state before a test reads it.
  void RefreshAll() {
    for (UIUpgradeButton* button : buttons.all) button->Refresh(*app->CurrentLevelsHandler, *app);
    runner.Frame(0.016f);
  }

  // An unknown name throws, so a misspelt button stops the test at once instead of handing back a
  // null.
  UIUpgradeButton& Button(const std::string& name) {
    for (UIUpgradeButton* button : buttons.all) {
      if (button->gameObject().name == name) return *button;
    }
    throw std::runtime_error("no button " + name);
  }

  // Looks at direct children only and at their own active flag, not at whether the parents are
  // active. A part that was not built counts as not shown, just like an inactive one.
  static bool Shows(const UIUpgradeButton& button, const std::string& part) {
    for (const auto& child : button.gameObject().children()) {
      if (child->name == part) return child->activeSelf();
    }
    return false;
  }

  // Gives "(none)" when no child has that name or the child holds no text, so a missing text
  // differs from an empty one.
  static std::string Text(const UIUpgradeButton& button, const std::string& part) {
    for (const auto& child : button.gameObject().children()) {
      if (child->name != part) continue;
      if (auto* text = child->GetComponentInChildren<Engine::RichText>(true)) return text->text;
    }
    return "(none)";
  }

  UpgradeButtonsConf conf;
  UpgradeButtonSet buttons;
};

}  // namespace

TEST_F(UpgradeButtonLookTest, EveryStatGetsAButtonAndTheCleanerOnesWaitForACleaner) {
  ASSERT_EQ(buttons.all.size(), 6u);
  EXPECT_EQ(buttons.needingCleaner.size(), 2u);
  // Indexes 0 and 3 share a column, which means rows of three. Screen y grows upwards here, so the
  // higher row has the larger y.
  const Engine::Rect first = buttons.all[0]->gameObject().GetComponent<Engine::RectTransform>()->ScreenRect();
  const Engine::Rect fourth = buttons.all[3]->gameObject().GetComponent<Engine::RectTransform>()->ScreenRect();
  EXPECT_GT(first.y, fourth.y) << "the first row above the second";
  EXPECT_FLOAT_EQ(first.x, fourth.x);
}

TEST_F(UpgradeButtonLookTest, ShowsPriceFreeLockAndMaxStates) {
  // With the maximum lowered to 1 and the saved level at 1, the count button is already at its
  // last level and must show Max instead of a price.
  def->autoCleanCountLevels.maxLevel = 1;
  Data().inventory.SetCount(SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL, 1);
  Data().inventory.SetCount(SavedDataTUType::CURRENCY, 25);
  StartApp();
  // Only the idle upgrade is free, so the hand button beside it keeps its price of 10.
  app->currentFreeUpgrade = SavedDataTUType::IDLE_LEVEL;
  RefreshAll();
  UIUpgradeButton& hand = Button("HandCleanSize");
  EXPECT_TRUE(Shows(hand, "Price"));
  EXPECT_EQ(Text(hand, "Price"), "10");
  EXPECT_EQ(Text(hand, "Title"), "Nozzle size");
  EXPECT_EQ(Text(hand, "Level"), "Lv. 1");
  EXPECT_EQ(Text(hand, "Value"), "Size 400");
  EXPECT_FALSE(Shows(hand, "Free"));
  UIUpgradeButton& idleButton = Button("Idle");
  EXPECT_TRUE(Shows(idleButton, "Free"));
  EXPECT_FALSE(Shows(idleButton, "Price"));
  UIUpgradeButton& count = Button("AutoCleanCount");
  EXPECT_TRUE(Shows(count, "Max"));
  EXPECT_FALSE(Shows(count, "Price"));
  EXPECT_EQ(Text(count, "Max"), "MAX");

  UIUpgradeButton& speed = Button("AutoCleanSpeed");
  speed.SetLocked(true);
  runner.Frame(0.016f);
  EXPECT_TRUE(Shows(speed, "Lock"));
  EXPECT_FALSE(speed.button->interactable) << "a locked button takes no press";
  speed.SetLocked(false);
  runner.Frame(0.016f);
  EXPECT_FALSE(Shows(speed, "Lock"));
  EXPECT_TRUE(speed.button->interactable);
}

TEST_F(UpgradeButtonLookTest, TextsFollowTheLanguage) {
  StartApp();
  RefreshAll();
  // The buttons already carry English texts from the first refresh, so the second one has to
  // replace them.
  LocalizationManager::Instance(scene)->SetLanguage(Engine::SystemLanguage::French);
  RefreshAll();
  UIUpgradeButton& hand = Button("HandCleanSize");
  EXPECT_EQ(Text(hand, "Title"), "Taille de la buse");
  EXPECT_EQ(Text(hand, "Value"), "Taille 400");
  EXPECT_EQ(Text(hand, "Level"), "Niv. 1");
}

TEST_F(UpgradeButtonLookTest, AMissingPictureIsNamedAndTheButtonBuildsWithoutIt) {
  // A copy, so the shared configuration keeps its valid icon.
  UpgradeButtonConf broken = conf.buttons[0];
  broken.name = "Broken";
  broken.icon = "no_such_icon";
  Engine::LogCapture log;
  UIUpgradeButton& button = UpgradeButtons::Build(scene, *buttons.all[0]->gameObject().parent(), broken, conf);
  bool mentioned = false;
  for (const std::string& error : log.Messages(Engine::LogLevel::Error)) mentioned |= error.find("no_such_icon") != std::string::npos;
  EXPECT_TRUE(mentioned);
  EXPECT_FALSE(Shows(button, "Icon"));
  StartApp();
  // This button was built apart and is not in buttons.all, so RefreshAll would pass it by.
  button.Refresh(*app->CurrentLevelsHandler, *app);
  runner.Frame(0.016f);
  EXPECT_EQ(Text(button, "Level"), "Lv. 1") << "the texts take the room";
}
