// The game scene played headless: a press and release of the pointer over an upgrade button buys
// the level, and the record on disk says so.
#include <gtest/gtest.h>

#include <string>

#include "app/GameScene.h"
#include "game/meta/AppController.h"
#include "game/meta/SavedData.h"
#include "game/meta/SavedDataController.h"
#include "game/screens/UIUpgradeButton.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Image.h"
#include "platform/core/JsonUtility.h"
#include "platform/core/ui/Button.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/EventSystem.h"
#include "platform/core/ui/RectTransform.h"
#include "support/ScratchRuntime.h"
#include "toolkit/vibration/VibrationManager.h"

namespace {

// Length of one simulated frame, at 60 frames a second.
constexpr float FrameSeconds = 1.0f / 60.0f;

// Read afresh from the file each time.
int64_t SavedCount(const ScratchRuntime& folder, const SavedDataTUType& type) {
  // Going through the file rather than the app's memory means a purchase counts here only once it
  // has been written to disk.
  return Engine::JsonUtility::FromJson<SavedData>(folder.Read(SavedDataController::defaultDataPath)).inventory.GetCount(type);
}

}  // namespace

// Drives a purchase through the pointer from start to end, and compares the level and the currency
// on disk before the press, while it is held and after the release.
TEST(UpgradeByPointer, APressOnTheButtonBuysTheLevelAndSavesIt) {
  Kesta::Toolkit::Vibration::VibrationManager::Enabled = false;
  // Declared before the scene, which uses its runtime, so the folder and runtime are destroyed
  // after the scene.
  ScratchRuntime folder;
  Engine::Scene scene{folder.runtime};
  scene.input().SetScreenSize({1080, 1920});
  AppController& app = GameScene::Assemble(scene);
  Engine::HeadlessRunner runner(scene);
  runner.Frame(FrameSeconds);
  app.Rich();

  // A canvas of its own, in front of anything else the game shows.
  Engine::GameObject& canvasObject = scene.CreateObject("TestCanvas");
  canvasObject.AddComponent<Engine::RectTransform>();
  canvasObject.AddComponent<Engine::Canvas>().sortingOrder = 1000;
  // An event system is added only if the game scene did not bring one, so that the scene is not
  // given a second.
  if (!Engine::EventSystem::Current(scene)) scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
  Engine::GameObject& buttonObject = scene.CreateObject("HandSizeButton", &canvasObject);
  Engine::RectTransform& rect = buttonObject.AddComponent<Engine::RectTransform>();
  rect.SetSizeDelta({300, 200});
  rect.SetAnchoredPosition({-200, -600});
  buttonObject.AddComponent<Engine::Image>();
  UIUpgradeButton& upgrade = buttonObject.AddComponent<UIUpgradeButton>();
  upgrade.type = SavedDataTUType::HAND_CLEAN_SIZE_LEVEL;
  // The upgrade component is wired by hand: type selects the level it buys, and button is the
  // component that receives the press.
  upgrade.button = &buttonObject.AddComponent<Engine::Button>();
  runner.Frame(FrameSeconds);
  ASSERT_TRUE(upgrade.Refresh(*app.CurrentLevelsHandler, app));

  const SavedDataTUType& hand = SavedDataTUType::HAND_CLEAN_SIZE_LEVEL;
  const SavedDataTUType& currency = SavedDataTUType::CURRENCY;
  // Both counts are read before the first press, as the base for the comparisons below.
  const int64_t levelBefore = SavedCount(folder, hand);
  const int64_t coinsBefore = SavedCount(folder, currency);
  const Engine::Rect area = rect.ScreenRect();
  const Engine::Vec2 centre{area.x + area.width / 2, area.y + area.height / 2};
  // The pointer is held down for two frames, so the check that follows covers a press that lasts
  // as well as its first frame.
  runner.Frame(FrameSeconds, Engine::PointerSample{true, centre});
  runner.Frame(FrameSeconds, Engine::PointerSample{true, centre});
  EXPECT_EQ(SavedCount(folder, hand), levelBefore) << "a press alone buys nothing";
  // The release over the button is what completes the click and buys the level.
  runner.Frame(FrameSeconds, Engine::PointerSample{false, centre});

  EXPECT_EQ(SavedCount(folder, hand), levelBefore + 1);
  EXPECT_LT(SavedCount(folder, currency), coinsBefore) << "paid for";

  // A release outside the button after a press on it buys nothing.
  runner.Frame(FrameSeconds, Engine::PointerSample{true, centre});
  // The button was sized 300 wide, so 1000 to the right of its centre is well outside it. The
  // saved level must stay at the one bought before.
  runner.Frame(FrameSeconds, Engine::PointerSample{false, {centre.x + 1000, centre.y}});
  EXPECT_EQ(SavedCount(folder, hand), levelBefore + 1);
  Kesta::Toolkit::Vibration::VibrationManager::Enabled = true;
}
