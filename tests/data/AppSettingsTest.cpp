/*
 * Checks that the vibration setting travels between the saved record, the settings component and
 * the process-wide haptics switch. Each test works in a scratch folder, so a saved file can be
 * prepared before the components exist or read back afterwards.
 */
#include <gtest/gtest.h>

#include "game/meta/AppSettings.h"
#include "platform/core/Scene.h"
#include "support/ScratchRuntime.h"
#include "toolkit/vibration/VibrationManager.h"

using Kesta::Toolkit::Vibration::VibrationManager;

namespace {

struct SettingsFixture : ::testing::Test {
  ScratchRuntime folder;
  Engine::Scene scene{folder.runtime};

  AppSettings& AddSettings() {
    SavedDataController& record = scene.CreateObject("SavedDataController").AddComponent<SavedDataController>();
    Engine::GameObject& object = scene.CreateObject("AppSettings");
    // Inactive while it is being wired, so the component does not wake before its record is
    // assigned.
    object.SetActive(false);
    AppSettings& settings = object.AddComponent<AppSettings>();
    settings.savedDataController = &record;
    object.SetActive(true);
    return settings;
  }
  // The switch is static and outlives the test, so it is turned back on for whatever runs next.
  ~SettingsFixture() override { VibrationManager::Enabled = true; }
};

}  // namespace

TEST_F(SettingsFixture, StartAppliesTheSavedSwitch) {
  folder.Write(SavedDataController::defaultDataPath, R"({"vibrationEnabled":false})");
  // Starts from the opposite of the saved value, so that false can only have come from the file.
  VibrationManager::Enabled = true;
  const AppSettings& settings = AddSettings();
  EXPECT_FALSE(VibrationManager::Enabled);
  EXPECT_FALSE(settings.VibrationsEnabled());
}

TEST_F(SettingsFixture, ToggleAppliesAndPersists) {
  AppSettings& settings = AddSettings();
  EXPECT_TRUE(VibrationManager::Enabled);
  settings.SetVibrationsEnabled(false);
  EXPECT_FALSE(VibrationManager::Enabled);
  EXPECT_NE(folder.Read(SavedDataController::defaultDataPath).find(R"("vibrationEnabled":false)"), std::string::npos);

  // A second controller on the same folder stands for a restart: it must find the saved value.
  SavedDataController& restarted = scene.CreateObject("restarted").AddComponent<SavedDataController>();
  EXPECT_FALSE(restarted.SavedData().vibrationEnabled);
}

TEST_F(SettingsFixture, MissingRecordIsReportedAndHapticsStayOn) {
  Engine::LogCapture log;
  AppSettings& settings = scene.CreateObject("AppSettings").AddComponent<AppSettings>();
  EXPECT_TRUE(VibrationManager::Enabled);
  settings.SetVibrationsEnabled(false);
  EXPECT_FALSE(VibrationManager::Enabled);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "AppSettings has no SavedDataController; the settings are not saved"));
}
