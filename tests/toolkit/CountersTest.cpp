/*
 * Checks how a number is written as text, how a counter runs towards a target and how a gauge
 * fills across levels. The format cases call NumberFormat directly; the fixtures build a small
 * scene, wire one component by hand and let time pass through HeadlessRunner frames. Counter tests
 * follow one path: Init shows a value at once, SetTargetValue starts a count with its trigger, and
 * frames then move the label whose string is compared. The fixtures choose frame times, durations
 * and speeds that floats hold exactly, so the expected values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Animator.h"
#include "platform/core/Image.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/ui/UiText.h"
#include "toolkit/localization/LocalizationManager.h"
#include "toolkit/localization/TextWrapper.h"
#include "toolkit/ui/UIBestScorePanel.h"
#include "toolkit/ui/NumberFormat.h"
#include "toolkit/ui/UIIncrementableCounter.h"
#include "toolkit/ui/UIIncrementableGauge.h"

using namespace Engine;
using Kesta::Toolkit::UI::NumberFormat;
using Kesta::Toolkit::UI::UIIncrementableCounter;
using Kesta::Toolkit::UI::UIIncrementableGauge;

namespace {

// One object carries the label, the wrapper, the counter and the animator, so a test can read the
// shown text and the fired triggers after any step. The pointers come from the references
// AddComponent returns; nothing here deletes them.
class CounterTest : public ::testing::Test {
 protected:
  CounterTest() {
    GameObject& object = scene.CreateObject("counter");
    label = &object.AddComponent<UiText>();
    counter = &object.AddComponent<UIIncrementableCounter>();
    counter->text = &object.AddComponent<TextWrapper>();
    animator = &object.AddComponent<Animator>();
    counter->animator = animator;
    // Binary fractions of a second, so that the halfway point is exact.
    counter->incDuration = 2 * Half;
    // This frame passes before any test sets a value, so the waits in a test are not mixed with
    // it.
    runner.Frame(0.25f);
  }

  // 1/16 s, half of the 1/8 s count. A decimal such as 0.05 has no exact float, and a halfway
  // value could then truncate to one less than expected.
  static constexpr float Half = 0.0625f;

  // Real time passes; a slowed game (time scale 0) does not slow the count.
  void Wait(float seconds) { runner.Frame(seconds); }

  // Counts exact matches in the animator's record, so one trigger can be told from a repeated one.
  // The two iterators come from separate calls, which works only while firedTriggers() gives the
  // same container each time.
  int Fired(const std::string& trigger) const {
    return static_cast<int>(std::count(animator->firedTriggers().begin(), animator->firedTriggers().end(), trigger));
  }

  Scene scene;
  // Built from scene, so it must stay declared after it: members are constructed in this order and
  // destroyed in reverse.
  HeadlessRunner runner{scene};
  UiText* label = nullptr;
  UIIncrementableCounter* counter = nullptr;
  Animator* animator = nullptr;
};

}  // namespace

TEST(NumberFormat, WritesTheValueIntoItsPlaceholder) {
  struct Case {
    std::string format;
    int64_t value;
    std::string text;
  };
  // Doubled braces stand for one literal brace, so {{{0}}} with 7 gives {7}. A format that cannot
  // be filled comes back unchanged: index 1, an unclosed brace and the unknown letter Q all stay
  // visible. The lowest int64 has no positive counterpart, so it catches formatting that negates
  // the value first.
  const Case cases[] = {
      {"{0}", 1234567, "1234567"},
      {"+{0}", -5, "+-5"},
      {"{0:N0}", 1234567, "1,234,567"},
      {"{0:N0}", -1234, "-1,234"},
      {"{0:N0}", 9007199254740993, "9,007,199,254,740,993"},  // beyond a double's exact integers
      {"{0:N}", 1234567, "1,234,567.00"},
      {"{0:D4}", 42, "0042"},
      {"{0:F1}", 3, "3.0"},
      {"{{{0}}}", 7, "{7}"},
      {"{1} and {0", 7, "{1} and {0"},
      {"{0:Q}", 7, "{0:Q}"},
      {"{0}", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberFormat::Format(c.format, c.value), c.text) << c.format;
  EXPECT_EQ(NumberFormat::Format("x{0}", 1.5f), "x1.5");
  EXPECT_EQ(NumberFormat::Format("{0}", 2.0f), "2");
  EXPECT_EQ(NumberFormat::Format("{0}", 1.35f), "1.35") << "seven digits hide the float's binary tail";
  EXPECT_EQ(NumberFormat::Format("{0}", 1.0f / 3.0f), "0.3333333");
  EXPECT_EQ(NumberFormat::Format("{0:G1}", 1.5f), "2") << "one significant digit";
  EXPECT_EQ(NumberFormat::Format("{0:G0}", 1.0f / 3.0f), "0.3333333") << "no precision: seven";
  // A float's N and F default to two decimals, as an integer's do.
  EXPECT_EQ(NumberFormat::Format("{0:N}", 1234.5f), "1,234.50");
  EXPECT_EQ(NumberFormat::Format("{0:N1}", 1234.56f), "1,234.6");
  EXPECT_EQ(NumberFormat::Format("{0:F}", 2.5f), "2.50");
  EXPECT_EQ(NumberFormat::Format("{0:F}", int64_t{3}), "3.00");
}

TEST_F(CounterTest, CountsToTheTargetOnceWithOneTrigger) {
  counter->Init(5);
  EXPECT_EQ(label->text, "5");
  // A count driven by game time would now stay at 5 through each wait below.
  scene.time().timeScale = 0;
  counter->SetTargetValue(15);
  Wait(Half);
  EXPECT_EQ(label->text, "10");
  Wait(Half);
  EXPECT_EQ(label->text, "15");
  Wait(0.5f);
  EXPECT_EQ(label->text, "15");
  EXPECT_EQ(Fired("Increment"), 1);
  counter->SetTargetValue(15);
  EXPECT_EQ(Fired("Increment"), 1) << "the same target changes nothing";
}

// The display sends the coins again on every change: the same target while counting neither
// restarts the count nor fires the trigger again.
TEST_F(CounterTest, TheSameTargetWhileCountingChangesNothing) {
  counter->Init(5);
  counter->SetTargetValue(15);
  Wait(Half);
  ASSERT_EQ(label->text, "10");
  // A restart here would count from 10 to 15 over a fresh 1/8 s and show 12 after the next wait,
  // since 12.5 is truncated.
  counter->SetTargetValue(15);
  EXPECT_EQ(counter->lastTargetChangeValue, 5);
  Wait(Half);
  EXPECT_EQ(label->text, "15") << "on time, not counting again from 10";
  EXPECT_EQ(Fired("Increment"), 1);
}

// No frame runs between Setup and the checks, so both the position and the score must be in place
// when Setup returns.
TEST_F(CounterTest, AScorePanelStandsWhereItIsToldAndShowsItsScoreAtOnce) {
  UIBestScorePanel& panel = scene.CreateObject("best").AddComponent<UIBestScorePanel>();
  panel.scoreCounter = counter;
  panel.Setup({1.5f, -2, 0}, 42);
  EXPECT_EQ(panel.transform().position(), (Vec3{1.5f, -2, 0}));
  EXPECT_EQ(label->text, "42");
  EXPECT_EQ(Fired("Increment"), 0) << "shown, not counted";
}

// The first wait is 17/256 s of a 32/256 s count, so 10 - 10 * 17/32 = 4.6875. Truncation shows 4
// where rounding would show 5.
TEST_F(CounterTest, CountsDownTruncatingTowardZero) {
  counter->Init(10);
  counter->SetTargetValue(0);
  Wait(Half + 1.0f / 256);
  EXPECT_EQ(label->text, "4");
  EXPECT_EQ(Fired("Decrement"), 1);
  Wait(Half);
  EXPECT_EQ(counter->currentValue, 0);
}

// After the 0.25 s delay, 1/16 s of counting is half the way: 0 to 100 shows 50. The new target
// then starts from that 50, and half of the remaining 150 gives 125. Continuing from the old start
// of 0 would show 100 instead.
TEST_F(CounterTest, ANewTargetRestartsFromTheShownValueAfterTheWholeDelay) {
  counter->delay = 0.25f;
  counter->Init(0);
  counter->SetTargetValue(100);
  Wait(0.125f);
  EXPECT_EQ(label->text, "0") << "still waiting";
  Wait(0.125f + Half);
  EXPECT_EQ(label->text, "50");
  counter->SetTargetValue(200);
  EXPECT_EQ(counter->lastTargetChangeValue, 50);
  Wait(0.125f);
  EXPECT_EQ(label->text, "50") << "the delay starts again";
  Wait(0.125f + Half);
  EXPECT_EQ(label->text, "125");
  Wait(0.25f);
  EXPECT_EQ(label->text, "200");
}

// With no duration there is no elapsed share to work out, so a single short frame has to land on
// the target.
TEST_F(CounterTest, ZeroDurationEndsWhenTheDelayHasPassed) {
  counter->incDuration = 0;
  counter->Init(1);
  counter->SetTargetValue(9);
  Wait(0.016f);
  EXPECT_EQ(label->text, "9");
}

// Each Init writes the label anew, even for the value already shown, so a changed strFormat takes
// effect at the next call. The counter is never handed the manager: it finds the locale by itself
// once one is set.
TEST_F(CounterTest, FormatsPlainLocalizedAndMissing) {
  counter->Init(42);
  const std::string plain = label->text;
  counter->strFormat = "{0}";
  counter->Init(42);
  EXPECT_EQ(label->text, plain);
  counter->strFormat = "{0:N0} coins";
  counter->Init(1500);
  EXPECT_EQ(label->text, "1,500 coins");
  // A localised format with no locale at all, then with one that lacks the key.
  counter->localized = true;
  counter->strFormat = "price.format";
  counter->Init(3);
  EXPECT_EQ(label->text, "#####");
  GameObject& object = scene.CreateObject("localization");
  auto& manager = object.AddComponent<Kesta::Toolkit::Localization::LocalizationManager>();
  auto locale = std::make_shared<Kesta::Toolkit::Localization::LocaleDef>();
  locale->keys.Set("level.format", "Lv. {0}");
  manager.TestLocale(locale);
  counter->Init(3);
  EXPECT_EQ(label->text, "#price.format#");
  counter->strFormat = "level.format";
  counter->Init(3);
  EXPECT_EQ(label->text, "Lv. 3");
}

// The distance from -big to big does not fit in an int64, and big itself has no exact double. The
// end of a count must therefore be the target itself, not the result of the interpolation.
TEST_F(CounterTest, HugeValuesEndExact) {
  const int64_t big = std::numeric_limits<int64_t>::max();
  counter->Init(-big);
  counter->SetTargetValue(big);
  Wait(Half);
  Wait(Half);
  EXPECT_EQ(counter->currentValue, big);
  EXPECT_EQ(label->text, std::to_string(big));
}

namespace {

// The image counts as full at a fillAmount of 0.5, so each gauge value appears on it halved.
class GaugeTest : public ::testing::Test {
 protected:
  GaugeTest() {
    GameObject& object = scene.CreateObject("gauge");
    image = &object.AddComponent<Image>();
    gauge = &object.AddComponent<UIIncrementableGauge>();
    gauge->gaugeImage = image;
    gauge->imageMaxFillRatio = 0.5f;
    gauge->incSpeed = 2;
    gauge->decSpeed = 2;
    // All speeds are equal here, so a step is 1/8 whichever of them applies; a test that must tell
    // them apart sets its own.
    gauge->levelincSpeed = 2;
  }

  // Frames of 1/16 s of game time: each step of speed 2 is exactly 1/8.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runner.Frame(0.0625f);
  }

  Scene scene;
  HeadlessRunner runner{scene};
  Image* image = nullptr;
  UIIncrementableGauge* gauge = nullptr;
};

}  // namespace

TEST_F(GaugeTest, FillsAtItsSpeedAndStopsAtFull) {
  gauge->SetTargetValue(1.7f, 0);
  EXPECT_FLOAT_EQ(gauge->targetValue, 1);
  Frames(4);
  EXPECT_FLOAT_EQ(gauge->CurrentValue(), 0.5f);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.25f) << "scaled to the image's full fill";
  Frames(10);
  EXPECT_FLOAT_EQ(gauge->CurrentValue(), 1);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.5f);
}

// The steps run 0.75, 0.875, then full, which becomes level 3 at 0; two more reach 0.25. The last
// group has frames to spare, to show that the gauge holds there.
TEST_F(GaugeTest, RollsOverALevelUpWhenSmooth) {
  gauge->smoothLevelUp = true;
  gauge->QuickResetToLevel(2, 0.75f);
  gauge->SetTargetValue(0.25f, 3);
  Frames(1);
  EXPECT_FLOAT_EQ(gauge->CurrentValue(), 0.875f);
  EXPECT_EQ(gauge->currentLevel, 2);
  Frames(1);
  EXPECT_EQ(gauge->currentLevel, 3) << "full, then the next level from empty";
  EXPECT_FLOAT_EQ(gauge->CurrentValue(), 0);
  Frames(1);
  EXPECT_FLOAT_EQ(gauge->CurrentValue(), 0.125f);
  Frames(3);
  EXPECT_FLOAT_EQ(gauge->CurrentValue(), 0.25f);
}

// Moving at 1/8 a frame from 0.75 to 0.25 would take four frames, so one frame is enough to prove
// the jump.
TEST_F(GaugeTest, JumpsLevelsWhenNotSmooth) {
  gauge->QuickResetToLevel(2, 0.75f);
  gauge->SetTargetValue(0.25f, 3);
  Frames(1);
  EXPECT_EQ(gauge->currentLevel, 3);
  EXPECT_FLOAT_EQ(gauge->CurrentValue(), 0.25f);
}

TEST_F(GaugeTest, EmptiesOnALevelDownWhenSmooth) {
  gauge->smoothLevelDown = true;
  // 20 * 1/16 is 1.25 a frame, more than the 0.375 left, so the old level empties in one frame.
  // The fall from 1 to 0.5 on the level below then goes at decSpeed, 1/8 a frame.
  gauge->levelincSpeed = 20;
  gauge->QuickResetToLevel(2, 0.375f);
  gauge->SetTargetValue(0.5f, 1);
  Frames(1);
  EXPECT_EQ(gauge->currentLevel, 1);
  EXPECT_FLOAT_EQ(gauge->CurrentValue(), 1) << "emptied, then full on the level below";
  Frames(1);
  EXPECT_FLOAT_EQ(gauge->CurrentValue(), 0.875f);
  Frames(10);
  EXPECT_FLOAT_EQ(gauge->CurrentValue(), 0.5f);
}
