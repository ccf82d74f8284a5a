/*
 * Drives the vibration manager with hand-set scene times and checks what reaches a recording
 * vibrator and what is logged. At sets the clock and sends one request, which the manager weighs
 * against the last time and type it holds in static members. Those statics outlive a test, so the
 * fixture resets them first. The waveform checks call the Android manager directly.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "support/QuietLog.h"
#include "support/RecordingVibrator.h"
#include "toolkit/vibration/AndroidVibrationManager.h"
#include "toolkit/vibration/IosTapticManager.h"
#include "toolkit/vibration/VibrationManager.h"

using Kesta::Toolkit::Vibration::VibrationManager;
using Type = VibrationManager::VibrationType;

namespace {

class VibrationTest : public ::testing::Test {
 protected:
  VibrationTest() {
    // A last time of -1 lets a first request at time 0 through: one second has then passed, more
    // than the delay.
    VibrationManager::Enabled = true;
    VibrationManager::lastVibrationFrameTime = -1;
    VibrationManager::lastVibrationType = Type::SMALL;
  }

  void At(float time, Type type) {
    scene.time().time = time;
    VibrationManager::Vibrate(scene, type);
  }

  // Declaration order matters: the vibrator is given to the scene's runtime, so the scene has to
  // exist first.
  Engine::Scene scene;
  RecordingVibrator& vibrator = RecordingVibrator::GiveTo(scene.runtime());
  Engine::LogCapture log;
};

}  // namespace

TEST_F(VibrationTest, OnlyAStrongerRequestMayFollowWithinTheDelay) {
  struct Step {
    float time;
    Type type;
    bool accepted;
  };
  // SMALL at 1.05 comes 0.05 s after the last shot and is refused; SMALL at 1.20 comes 0.14 s
  // after the MEDIUM at 1.06 and passes, though weaker. BIG at 1.21 passes after 0.01 s because it
  // is stronger.
  const Step steps[] = {
      {1.00f, Type::SMALL, true}, {1.05f, Type::SMALL, false}, {1.06f, Type::MEDIUM, true},
      {1.10f, Type::SMALL, false}, {1.20f, Type::SMALL, true}, {1.21f, Type::BIG, true},
      {1.22f, Type::BIG, false}, {1.40f, Type::BIG, true},
  };
  size_t shots = 0;
  for (const Step& step : steps) {
    At(step.time, step.type);
    if (step.accepted) ++shots;
    EXPECT_EQ(vibrator.shots.size(), shots) << step.time;
  }
  // The logged gaps are float differences, so 1.05f - 1.00f prints as 0.049999952; changing a
  // step's time changes the expected text.
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{
                                "Vibrate SMALL",
                                "Vibration ignored (lower or equal type SMALL / SMALL and delay not done 0.049999952) ",
                                "Vibrate MEDIUM",
                                "Vibration ignored (lower or equal type SMALL / MEDIUM and delay not done 0.04000008) ",
                                "Vibrate SMALL",
                                "Vibrate BIG",
                                "Vibration ignored (lower or equal type BIG / BIG and delay not done 0.00999999) ",
                                "Vibrate BIG",
                            }));
}

TEST_F(VibrationTest, EachTypeHasItsLengthAndStrength) {
  At(0, Type::SMALL);
  At(1, Type::MEDIUM);
  At(2, Type::BIG);
  EXPECT_EQ(vibrator.shots, (std::vector<RecordingVibrator::Shot>{{25, 64}, {100, 128}, {300, -1}}));
}

TEST_F(VibrationTest, BeforeApiLevel26TheDeviceStrengthIsUsed) {
  vibrator.apiLevel = 25;
  At(5, Type::MEDIUM);
  EXPECT_EQ(vibrator.shots, (std::vector<RecordingVibrator::Shot>{{100, -1}}));
  EXPECT_FALSE(AndroidVibrationManager::HasAmplituideControl(scene.runtime()));
  AndroidVibrationManager::CreateWaveform(scene.runtime(), {0, 50, 20, 50}, {0, 200, 0, 90}, 1);
  // One empty list means that one waveform arrived without amplitudes, not that none arrived.
  EXPECT_EQ(vibrator.waveformAmplitudes, (std::vector<std::vector<int>>{{}})) << "strengths dropped";
}

TEST_F(VibrationTest, DisabledRequestsOnlyLog) {
  VibrationManager::Enabled = false;
  At(1, Type::BIG);
  At(2, Type::SMALL);
  EXPECT_TRUE(vibrator.shots.empty());
  EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Vibration disabled", "Vibration disabled"}));
}

TEST_F(VibrationTest, AClockThatWentBackDoesNotBlockRequests) {
  At(50, Type::SMALL);
  // The gap is 0.02 - 50 = -49.98, below the delay, yet a request of equal type has to pass.
  At(0.02f, Type::SMALL);
  EXPECT_EQ(vibrator.shots.size(), 2u);
}

TEST_F(VibrationTest, WaveformsAreCheckedBeforeTheyReachTheVibrator) {
  AndroidVibrationManager::CreateWaveform(scene.runtime(), {0, 50, 20, 50}, {0, 200, 0, 90}, -1);
  // Two timings allow the repeat indexes 0 and 1, so 2 is refused; the -1 above is accepted.
  AndroidVibrationManager::CreateWaveform(scene.runtime(), {0, 50}, 2);
  AndroidVibrationManager::CreateWaveform(scene.runtime(), {0, 50}, {255}, 0);
  EXPECT_EQ(vibrator.waveformAmplitudes, (std::vector<std::vector<int>>{{0, 200, 0, 90}}));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Vibration waveform repeat index 2 is outside its 2 timings"));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Vibration waveform has 2 timings but 1 amplitudes"));
  EXPECT_TRUE(AndroidVibrationManager::IsSupport());
  EXPECT_FALSE(Kesta::Toolkit::Vibration::IosTapticManager::IsSupport());
}
