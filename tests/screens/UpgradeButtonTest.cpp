/*
 * Tests the upgrade button's own logic on a hand-built object with bare texts and an animator.
 * Refresh gives the button the current levels and the app, returns whether it is ready and sets
 * the animator's flags. A click then buys with currency or asks for a video, depending on that
 * state. The tests follow the outcome through the inventory, the saved file, the fired triggers
 * and the onUpgrade listener.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/screens/UIUpgradeButton.h"
#include "meta/AppFixture.h"
#include "platform/core/Animator.h"
#include "platform/core/ui/Button.h"
#include "platform/core/ui/UiText.h"
#include "toolkit/localization/LocalizationManager.h"

using Kesta::Toolkit::Ads::AdResult;
using Kesta::Toolkit::Localization::LocaleDef;
using Kesta::Toolkit::Localization::LocalizationManager;
using Kesta::Toolkit::UI::UIIncrementableCounter;

namespace {

class UpgradeButtonTest : public AppFixture {
 protected:
  UpgradeButtonTest() {
    Engine::GameObject& localization = scene.CreateObject("localization");
    auto locale = std::make_shared<LocaleDef>();
    // The locale holds just the key this button uses, so the value text does not depend on the
    // game's real translations.
    locale->keys.Set("size.format", "Size {0}");
    localization.AddComponent<LocalizationManager>().TestLocale(locale);

    Engine::GameObject& object = scene.CreateObject("HandSize");
    button = &object.AddComponent<UIUpgradeButton>();
    button->type = SavedDataTUType::HAND_CLEAN_SIZE_LEVEL;
    button->format = "size.format";
    button->button = &object.AddComponent<Engine::Button>();
    button->animator = animator = &object.AddComponent<Engine::Animator>();
    button->cost = &Counter("cost", object, costText);
    button->level = &Counter("level", object, levelText);
    Engine::GameObject& valueObject = scene.CreateObject("value", &object);
    valueText = &valueObject.AddComponent<Engine::UiText>();
    button->value = &valueObject.AddComponent<TextWrapper>();
    // Counts completed upgrades, which lets the tests tell a purchase from a press that led to
    // nothing.
    button->onUpgrade.AddListener([this] { ++upgrades; });
    // Indexed by owned levels: with none owned the button shows 1.5, with one owned it shows 2.
    def->handCleanSizeLevels.levels = {UpgradableFloat(1.5f), UpgradableFloat(2)};
  }

  // Hands the text component back through label, so a test can read what the counter wrote. The
  // text and its wrapper sit on the same object as the counter.
  UIIncrementableCounter& Counter(const std::string& name, Engine::GameObject& parent, Engine::UiText*& label) {
    Engine::GameObject& object = scene.CreateObject(name, &parent);
    label = &object.AddComponent<Engine::UiText>();
    UIIncrementableCounter& counter = object.AddComponent<UIIncrementableCounter>();
    counter.text = &object.AddComponent<TextWrapper>();
    return counter;
  }

  // The result is the button's readiness, the same answer the animator gets as "ready". Call it
  // after StartApp, which provides the app.
  bool Refresh() { return button->Refresh(*app->CurrentLevelsHandler, *app); }
  // Invokes the listeners directly, without pointer or event system, so a test can press a button
  // that is not ready.
  void Click() { button->button->onClick.Invoke(); }
  // Counts over all triggers fired so far, so a second, unwanted upgrade would show up as 2.
  int Fired(const std::string& trigger) const {
    return static_cast<int>(std::count(animator->firedTriggers().begin(), animator->firedTriggers().end(), trigger));
  }

  UIUpgradeButton* button = nullptr;
  Engine::Animator* animator = nullptr;
  Engine::UiText* costText = nullptr;
  Engine::UiText* levelText = nullptr;
  Engine::UiText* valueText = nullptr;
  int upgrades = 0;
  const SavedDataTUType hand = SavedDataTUType::HAND_CLEAN_SIZE_LEVEL;
};

}  // namespace

TEST_F(UpgradeButtonTest, ShowsPriceLevelAndValueAndBuysWithCurrency) {
  // 25 coins pay the price of 10 once and leave 15.
  Data().inventory.SetCount(SavedDataTUType::CURRENCY, 25);
  StartApp();
  EXPECT_TRUE(Refresh());
  EXPECT_EQ(costText->text, "10");
  EXPECT_EQ(levelText->text, "1");
  EXPECT_EQ(valueText->text, "Size 1.5");
  EXPECT_EQ(button->GetDescription(), "Size 1.5");
  EXPECT_TRUE(animator->GetBool("ready"));
  EXPECT_FALSE(animator->GetBool("free"));
  Click();
  EXPECT_EQ(Count(hand), 1);
  EXPECT_EQ(Count(SavedDataTUType::CURRENCY), 15);
  EXPECT_EQ(Fired("upgrade"), 1);
  EXPECT_EQ(upgrades, 1);
  // The texts are read right after this call with no frame between, so a refresh has to write the
  // new level at once and not count up to it.
  Refresh();
  EXPECT_EQ(levelText->text, "2");
  EXPECT_EQ(valueText->text, "Size 2");
}

TEST_F(UpgradeButtonTest, APressThatCannotBePaidChangesNothing) {
  // No currency is given, so the price of 10 cannot be met.
  StartApp();
  EXPECT_FALSE(Refresh());
  EXPECT_FALSE(animator->GetBool("ready"));
  const std::string before = SavedFile();
  // Startup and the refresh may have reported events of their own. Clearing them leaves just what
  // the click causes.
  events.clear();
  Click();
  EXPECT_EQ(Count(hand), 0);
  EXPECT_EQ(SavedFile(), before);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Fired("upgrade"), 0);
  EXPECT_EQ(upgrades, 0);
}

TEST_F(UpgradeButtonTest, TheFreeUpgradeIsGrantedOnlyAfterACompletedVideo) {
  StartApp();
  // The free offer is set on the running app and reaches the button with the next refresh.
  app->currentFreeUpgrade = hand;
  EXPECT_TRUE(Refresh()) << "free: ready without currency";
  EXPECT_TRUE(animator->GetBool("free"));
  Click();
  // A skipped video grants nothing but keeps the offer: the second click asks for a video again
  // without another refresh.
  provider->Deliver(AdResult::Skipped);
  EXPECT_EQ(Count(hand), 0);
  EXPECT_EQ(upgrades, 0);
  Click();
  provider->Deliver(AdResult::Finished);
  EXPECT_EQ(Count(hand), 1);
  EXPECT_EQ(Count(SavedDataTUType::CURRENCY), 0) << "nothing paid";
  EXPECT_EQ(Fired("upgrade"), 1);
  EXPECT_EQ(upgrades, 1);
}

TEST_F(UpgradeButtonTest, AStatAtItsMaximumIsNotReadyEvenWhenFree) {
  // One level owned out of one. The 1000 coins and the free offer would each make the button
  // ready, so the maximum has to win over both.
  def->handCleanSizeLevels.maxLevel = 1;
  Data().inventory.SetCount(hand, 1);
  Data().inventory.SetCount(SavedDataTUType::CURRENCY, 1000);
  StartApp();
  app->currentFreeUpgrade = hand;
  EXPECT_FALSE(Refresh());
  EXPECT_TRUE(animator->GetBool("max"));
  EXPECT_FALSE(animator->GetBool("ready"));
}

TEST_F(UpgradeButtonTest, APressBeforeTheFirstRefreshIsNamedAndBuysNothing) {
  // Enough for the price of 10, so the missing refresh is the one thing that stops the purchase.
  Data().inventory.SetCount(SavedDataTUType::CURRENCY, 25);
  StartApp();
  Engine::LogCapture log;
  Click();
  EXPECT_EQ(Count(hand), 0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "UIUpgradeButton 'HandSize' was pressed before its first refresh: nothing is bought"));
}

TEST_F(UpgradeButtonTest, LockingAndPointerNoticesReachTheirListeners) {
  StartApp();
  std::vector<std::string> notices;
  button->onDown.AddListener([&] { notices.push_back("down"); });
  button->onUp.AddListener([&] { notices.push_back("up"); });
  button->OnPointerDown({});
  button->OnPointerUp({});
  EXPECT_EQ(notices, (std::vector<std::string>{"down", "up"}));
  // The lock flag reaches the animator within the call, with neither a refresh nor a frame in
  // between.
  button->SetLocked(true);
  EXPECT_TRUE(animator->GetBool("locked"));
  button->SetLocked(false);
  EXPECT_FALSE(animator->GetBool("locked"));
}
