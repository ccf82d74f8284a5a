/*
 * Plays the main display through taps, events and waits: idle earnings, level-up popups, upgrades,
 * hints, the menu stack, the coin counter, the level gauge and the sticker pops. The saved data
 * feeds the display at its start, so amounts and times are mostly set before StartScreens. After
 * that, cleaning walls drives the game core, whose events the display turns into popups and
 * gauges. Several tests tap again while a popup is still hiding, because a reward must be paid
 * once and a popup shown once however fast the taps come.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ScreenLayout.h"
#include "game/services/KestaBrix.h"
#include "platform/core/Preferences.h"
#include "screens/ScreensFixture.h"

namespace {

class HudTest : public ScreensFixture {};

// The game started an hour after it was left, a rewarded video ready or not.
class IdleHud : public ScreensFixture {
 protected:
  // The video's readiness and the time of leaving are set before the start, since the popup opens
  // from them; the extra frame lets it open.
  UIRewardsPopup& StartAnHourLater(bool videoReady) {
    provider->ready = videoReady;
    Data().lastIdleGetTime = Now - 3600 * Engine::UtcClock::TicksPerSecond;
    StartScreens();
    Step();
    return *hud->rewardsPopup;
  }
};

// The parameter says whether a video is ready when the game starts.
class IdleHudTest : public IdleHud, public ::testing::WithParamInterface<bool> {};

TEST_P(IdleHudTest, TheDoubleButtonIsThereExactlyWhileAVideoIsReady) {
  const bool ready = GetParam();
  UIRewardsPopup& popup = StartAnHourLater(ready);
  ASSERT_TRUE(popup.gameObject().activeSelf());
  EXPECT_EQ(On(popup.doubleBtn), ready);
  EXPECT_TRUE(hud->inReward);
  events.clear();
  Tap(*popup.collectBtn);
  // Lands while the popup is still hiding and must not pay again; the count below takes in gains
  // of any amount.
  Tap(*popup.collectBtn);
  Wait(0.6f);
  EXPECT_FALSE(popup.gameObject().activeSelf());
  EXPECT_FALSE(hud->inReward);
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.starts_with("gain "); }), 1);
}

// At launch no video is ready yet: the idle popup opens with collect alone, in the middle, and the
// double comes beside it once a video is ready.
TEST_F(IdleHud, TheDoubleComesWhenAVideoBecomesReadyAndCollectAloneStandsInTheMiddle) {
  UIRewardsPopup& popup = StartAnHourLater(false);
  ASSERT_TRUE(popup.gameObject().activeSelf());
  Step();
  const auto x = [](const Engine::Ref<Engine::GameObject>& button) {
    return button->GetComponent<Engine::RectTransform>()->anchoredPosition().x;
  };
  EXPECT_FALSE(On(popup.doubleBtn));
  EXPECT_EQ(x(popup.collectBtn), 0) << "alone, in the middle";
  provider->ready = true;
  Step();
  Step();
  EXPECT_TRUE(On(popup.doubleBtn)) << "the video loaded while the popup was open";
  EXPECT_LT(x(popup.collectBtn), 0);
  EXPECT_GT(x(popup.doubleBtn), 0);
  // Equal and opposite offsets put the middle of the pair at 0, where collect stood alone.
  EXPECT_EQ(x(popup.collectBtn), -x(popup.doubleBtn)) << "the pair centred";
}

// Gives each case a readable name in place of its index; the names may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Video, IdleHudTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& video) {
  return std::string(video.param ? "Ready" : "NotReady");
});

TEST_F(HudTest, ACollectTappedTwiceWhileThePopupHidesPaysOnce) {
  StartScreens();
  CleanLevel();
  ASSERT_TRUE(app->CanLevelUp());
  Tap(*hud->levelUpAnimator->gameObject().children().front());
  UILevelUpPopup& popup = *hud->levelUpPopupTicket;
  ASSERT_TRUE(popup.gameObject().activeSelf()) << "the first level unlocks a city: the ticket popup";
  EXPECT_FALSE(On(popup.collectBtn)) << "hidden until the ticket is washed";
  EXPECT_FALSE(On(popup.doubleBtn));
  // Stands for washing the ticket clean, after which the buttons are given a second to appear.
  core->onTranstionCleaned.Invoke();
  Wait(1.0f);
  ASSERT_TRUE(On(popup.collectBtn));
  EXPECT_EQ(On(popup.doubleBtn), popup.HasDoubleCallback());
  const int64_t before = app->GetCurrencies();
  // Has to be read before the tap, because collecting clears the pending level-up.
  const int64_t reward = app->PendingLevelUp->rewards.count;
  Tap(*popup.collectBtn);
  Tap(*popup.collectBtn);
  // Tapped during the hiding, the level-up button must not start another level-up: the level stays
  // at 1 and nothing is left pending.
  Tap(*hud->levelUpAnimator->gameObject().children().front());
  Wait(0.8f);
  EXPECT_EQ(app->GetCurrencies(), before + reward);
  EXPECT_EQ(app->GetPlayerLevel(), 1);
  EXPECT_FALSE(popup.gameObject().activeSelf());
  EXPECT_FALSE(app->PendingLevelUp);
}

TEST_F(HudTest, CleanerButtonsStayLockedAndTheToggleHiddenUntilTheFirstCleaner) {
  // Pays for the upgrade bought below.
  Data().inventory.SetCount(SavedDataTUType::CURRENCY, 1000);
  StartScreens();
  // The check below would hold for an empty list as well, so there must be at least one button.
  ASSERT_FALSE(hud->lockedCleanerUpgrades.empty());
  auto locked = [&] {
    for (const auto& button : hud->lockedCleanerUpgrades) {
      if (!button->animator->GetBool("locked")) return false;
    }
    return true;
  };
  EXPECT_TRUE(locked());
  EXPECT_FALSE(hud->autoCleanerToggle->gameObject().activeSelf());
  // No frame runs after the buy: the buttons and the toggle must follow within the call.
  ASSERT_TRUE(app->Upgrade(SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL, false));
  EXPECT_FALSE(locked());
  EXPECT_TRUE(hud->autoCleanerToggle->gameObject().activeSelf());
}

// The tooltip over the upgrades shows while one is held, written afresh with its description at
// each press, release and buy (a buy changes it).
TEST_F(HudTest, TheTooltipShowsWhileAnUpgradeIsHeldWithItsDescriptionWrittenAfresh) {
  Data().inventory.SetCount(SavedDataTUType::CURRENCY, 1000000);
  StartScreens();
  ASSERT_TRUE(hud->toolTip && hud->toolTipAnim);
  ASSERT_FALSE(hud->upgrades.empty());
  UIUpgradeButton& held = *hud->upgrades.front();
  const Engine::Animator& tip = *hud->toolTipAnim;
  // Compares the text, then spoils it, so the next check passes only if the tooltip was written
  // again in between.
  const auto written = [&](const char* when) {
    EXPECT_EQ(hud->toolTip->text(), held.GetDescription()) << when;
    hud->toolTip->SetText("stale");
  };
  hud->toolTip->SetText("stale");
  // The events are raised directly, as the panel holding the button has not been opened yet; the
  // buy further down uses a real tap and so needs the button active.
  held.onDown.Invoke();
  written("pressed");
  EXPECT_TRUE(tip.GetBool(UICoreGame::ToolTipShowBool));
  held.onUp.Invoke();
  written("released");
  EXPECT_FALSE(tip.GetBool(UICoreGame::ToolTipShowBool));
  // The count runs on over the animator's life, so the buy is judged by the difference, which must
  // be exactly one trigger.
  const uint64_t fired = tip.firedCount();
  Tap(*ScreenLayout::Find(hud->gameObject(), "Bottom/Upgrades"));
  Wait(0.5f);
  ASSERT_TRUE(held.gameObject().activeInHierarchy()) << "the panel opened";
  hud->toolTip->SetText("stale");
  Tap(held.gameObject());
  ASSERT_EQ(app->CurrentLevelsHandler->GetLevel(held.type)->levelIdx, 1) << "bought";
  written("bought");
  ASSERT_EQ(tip.firedCount(), fired + 1);
  EXPECT_EQ(tip.firedTriggers().back(), UICoreGame::ToolTipUpgradeTrigger);
}

TEST_F(HudTest, OnlyTheAutoLevelUpCohortOpensTheLevelUpByItself) {
  // The one display serves all three passes, so the cohort must be looked up when the level is
  // finished, not remembered from the start. The empty name leaves the preference unset. The
  // cohort that opens the popup comes last, as its pending level-up would carry over into a later
  // pass.
  for (const char* cohort : {"", "Other", UICoreGame::AutoLevelUpCohort}) {
    SCOPED_TRACE(cohort);
    folder.runtime.preferences().DeleteAll();
    if (*cohort) folder.runtime.preferences().SetString(KestaBrix::CohortPreferencesKey, cohort);
    if (!hud) StartScreens();
    CleanLevel();
    const bool automatic = std::string(cohort) == UICoreGame::AutoLevelUpCohort;
    EXPECT_EQ(app->PendingLevelUp.has_value(), automatic);
    EXPECT_EQ(hud->levelUpPopupTicket->gameObject().activeSelf(), automatic);
    // The button is marked ready in each case; the cohort decides only whether the popup opens
    // without a tap.
    EXPECT_TRUE(hud->levelUpAnimator->GetBool(UICoreGame::ReadyBool));
  }
}

TEST_F(HudTest, TheLevelUpHintWaitsForItsDelayAndTheSectionTextCounts) {
  StartScreens();
  EXPECT_EQ(hud->currentSectionCount->text(), "0/3");
  EXPECT_TRUE(hud->cleanTutoObj->activeSelf()) << "a new player's first wall";
  CleanSection();
  Step();
  EXPECT_EQ(hud->currentSectionCount->text(), "1/3");
  EXPECT_FALSE(hud->cleanTutoObj->activeSelf());
  CleanLevel();
  // Holds the time at which the level became ready, and -1 while none is, so 0 or more means the
  // delay is running.
  EXPECT_GE(hud->levelReadySince, 0);
  EXPECT_FALSE(hud->levelUpTutoObj->activeSelf());
  // Goes a little past the delay, so the hint is due whatever the frame step.
  Wait(hud->levelUpTutoDelay + 0.2f);
  EXPECT_TRUE(hud->levelUpTutoObj->activeSelf());
  // Starting the level-up must reset the time to -1, or the hint would stay on.
  hud->LevelUp();
  Step();
  EXPECT_EQ(hud->levelReadySince, -1);
  EXPECT_FALSE(hud->levelUpTutoObj->activeSelf());
}

}  // namespace

namespace {

// Counts how often the menu stands on the popup stack. One menu can be there several times, since
// each show adds an entry, so a plain yes or no would miss a doubled show.
long OnStack(const UIMenu& menu) {
  const auto& stack = menu.MenuController()->PopupStack();
  return std::count_if(stack.begin(), stack.end(), [&](const auto& entry) { return entry.Get() == &menu; });
}

TEST_F(HudTest, TapsFasterThanTheAnimationsKeepTheMenuStackWhole) {
  StartScreens();
  UICityPopup& city = *hud->surfaces->cityPopup;
  city.OpenCity(paris);
  Wait(0.4f);
  Tap(*ScreenLayout::Find(city.gameObject(), "Panel/Next"));
  // OpenCity put the first entry there and Next the second, both for the same popup.
  EXPECT_EQ(OnStack(city), 2) << "each opening is one show";
  Tap(*ScreenLayout::Find(city.gameObject(), "Panel/Close"));
  // The second tap falls while the popup is still hiding. By then both city entries must be gone,
  // yet the display's own entry below them must not be taken along.
  Tap(*ScreenLayout::Find(city.gameObject(), "Panel/Close"));
  EXPECT_EQ(OnStack(city), 0);
  Wait(0.6f);
  EXPECT_FALSE(city.gameObject().activeSelf());
  EXPECT_GE(OnStack(*hud), 1) << "the display stays shown";

  CleanLevel();
  Engine::GameObject& levelUp = *hud->levelUpAnimator->gameObject().children().front();
  Tap(levelUp);
  // Comes before the popup has settled. A second show would leave two entries, and a second
  // level-up would raise the pending level above 1.
  Tap(levelUp);
  EXPECT_EQ(OnStack(*hud->levelUpPopupTicket), 1) << "one popup for one level-up";
  EXPECT_EQ(app->PendingLevelUp->newLevel, 1);
}

}  // namespace

// The screen is shown before its own first frame sets the counter to 0: the coins on hand must
// still count up to the saved amount, not wait for the next payment.
TEST_F(HudTest, TheCoinsCounterCountsUpToTheSavedAmountAtStart) {
  Data().inventory.SetCount(SavedDataTUType::CURRENCY, 500);
  StartScreens();
  ASSERT_TRUE(hud->currencyCounter);
  // The target is checked right after the start, before the count has had time to run; the value
  // shown is checked once it has.
  EXPECT_EQ(hud->currencyCounter->targetValue, 500);
  Wait(3.0f);
  EXPECT_EQ(hud->currencyCounter->currentValue, 500);
}

namespace {

// Pops of the template shown under the display's spawn container.
int Pops(const UICoreGame& hud, const Engine::Transform& prefab) {
  int count = 0;
  for (const auto& child : hud.spawnCont->gameObject().children()) {
    count += child->activeSelf() && child->name.starts_with(prefab.gameObject().name) ? 1 : 0;
  }
  return count;
}

// The level gauge: walls done over the level's walls, plus the share of the wall being washed.
TEST_F(HudTest, TheLevelGaugeAddsTheWallBeingWashedToTheWallsDone) {
  StartScreens();
  // Kept as a float so that 1 / walls is 1/3 and not the integer 0.
  const float walls = static_cast<float>(core->CurrentLevel().sectionCount);
  ASSERT_EQ(walls, 3);
  EXPECT_FLOAT_EQ(hud->levelGauge->fillAmount, 0);
  CleanSection();
  Step();
  EXPECT_FLOAT_EQ(hud->levelGauge->fillAmount, 1 / walls);
  CleanableSurface& wall = *core->currentSurface;
  // A result above 0 confirms that something was washed; otherwise the last check would only
  // repeat the one before it.
  ASSERT_GT(wall.TryCleanPos(wall.transform().position(), 40, 40), 0);
  Step();
  // A wall a quarter clean after one finished wall gives 1/3 + 0.25/3, about 0.417.
  EXPECT_FLOAT_EQ(hud->levelGauge->fillAmount, 1 / walls + wall.CleanRatio() / walls);
}

// The city-complete pop comes with the find that completes the wall's city, and with no other.
TEST_F(HudTest, TheCityCompletePopComesWithTheLastStickerOfTheCity) {
  StartScreens();
  Sticker* sticker = core->currentSurface->gameObject().GetComponentInChildren<Sticker>(false);
  ASSERT_NE(sticker, nullptr);
  ASSERT_EQ(core->CurrentSurfaceDef(), paris);
  ASSERT_EQ(paris->stickers.size(), 2u);
  // Reuses the wall's one sticker by giving it another definition each time, then raises the event
  // as if it had just been cleaned.
  auto find = [&](size_t which) {
    sticker->Setup(paris->stickers[which], *core->currentSurface);
    core->onStickerCleaned.Invoke(*sticker);
  };
  const struct {
    size_t sticker;
    int newStickerPops, cityPops;
  } finds[] = {{0, 1, 0}, {0, 1, 0}, {1, 2, 1}, {1, 2, 1}, {0, 2, 1}};
  // The expected numbers are running totals, as no frame runs between finds to end a pop. The
  // first find of sticker 0 gives one pop and its repeat none; the first find of sticker 1 brings
  // the total to two and completes paris, and the later repeats add nothing.
  for (const auto& f : finds) {
    find(f.sticker);
    EXPECT_EQ(Pops(*hud, *hud->buildingUnlockPoppingPrefab), f.newStickerPops);
    EXPECT_EQ(Pops(*hud, *hud->cityCompletePrefab), f.cityPops);
  }
}

}  // namespace
