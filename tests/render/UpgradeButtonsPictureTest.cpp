// The game's upgrade panel opened and drawn offscreen, its six buttons one in each state
// (affordable, too dear, free, at its maximum, locked), in English and in French.
// SPOTLESS_SCREENSHOT_DIR keeps the pictures.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "app/GameView.h"
#include "game/meta/AppController.h"
#include "game/screens/UICoreGame.h"
#include "game/screens/UIToggleMenu.h"
#include "game/screens/UIUpgradeButton.h"
#include "game/services/UIConsentDialog.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/core/RuntimePlatform.h"
#include "platform/core/ui/RectTransform.h"
#include "support/ScratchRuntime.h"
#include "toolkit/localization/LocalizationManager.h"

namespace Engine {
// Lets gtest print the language parameter by name; it sits in the enum's namespace so that
// argument-dependent lookup finds it. The fixture below assembles the game in that language,
// collects the upgrade buttons from the display and opens their panel. The test then sets levels,
// money and locks, refreshes the buttons from them, draws a second of frames and judges each state
// by one pixel of a button's panel.
void PrintTo(SystemLanguage language, std::ostream* out) { *out << ToString(language); }
}  // namespace Engine

namespace {

constexpr int Width = 540;
constexpr int Height = 960;
constexpr float FrameSeconds = 1.0f / 60.0f;

class UpgradeButtonsPicture : public ::testing::TestWithParam<Engine::SystemLanguage> {
 protected:
  // The language is set before the scene is assembled, so its texts are built in that language.
  // The setting is global, which is why TearDown clears it for the next test.
  void SetUp() override {
    Engine::Log::SetConsoleMinimumLevel(Engine::LogLevel::Warning);
    Engine::Application::SetSystemLanguage(GetParam());
    ASSERT_TRUE(view.Open(folder.runtime, true, Width, Height));
    scene.input().SetScreenSize({Width, Height});
    app = &GameScene::Assemble(scene);
    view.Frame(scene, FrameSeconds);
    const UICoreGame* hud = scene.FindObjectOfType<UICoreGame>();
    ASSERT_NE(hud, nullptr);
    for (const auto& button : hud->upgrades) buttons.push_back(button.Get());
    // The test indexes the buttons up to 5, so a different count must stop it here.
    ASSERT_EQ(buttons.size(), 6u);
    // The player opens the upgrade panel the buttons stand on.
    UIToggleMenu* panel = buttons[0]->gameObject().GetComponentInParent<UIToggleMenu>();
    ASSERT_NE(panel, nullptr);
    panel->ToggleState();
  }
  void TearDown() override {
    // The error query needs a live GL context, so it comes before the view is closed.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "the renderer misused the GPU";
    view.Close();
    Engine::Application::SetSystemLanguage(std::nullopt);
  }

  // Pixel of a button's panel right of its level row, where no text or picture lies.
  Engine::Color32 PanelPixel(const UIUpgradeButton& button, const Engine::FramePixels& frame) const {
    const Engine::Rect rect = button.gameObject().GetComponent<Engine::RectTransform>()->ScreenRect();
    // Screen rectangles count from the bottom and picture rows from the top, with Height - 1 as
    // the last row. A button at 20, 100 measuring 200 by 100 is sampled at column 200, row 799.
    // The frame must be Height pixels high.
    return frame.At(static_cast<int>(rect.x + rect.width * 0.9f), Height - 1 - static_cast<int>(rect.y + rect.height * 0.6f));
  }

  ScratchRuntime folder;
  Engine::Scene scene{folder.runtime};
  GameView view;
  AppController* app = nullptr;
  std::vector<UIUpgradeButton*> buttons;
};

}  // namespace

TEST_P(UpgradeButtonsPicture, EachStateHasItsLook) {
  // Affordable nozzle, walls too dear, idle earnings free, washers at their maximum, the two
  // washer stats locked.
  app->SetLevel(SavedDataTUType::SECTION_REWARDS_LEVEL, 30);
  app->SetLevel(SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL, 6);
  // The amount has to cover the first button's price and fall short of the second's, so a change
  // to upgrade prices or starting levels can upset both looks.
  app->savedDataController->SavedData().inventory.SetCount(SavedDataTUType::CURRENCY, 500);
  app->UpdateCurrentLevelsHandler();
  app->currentFreeUpgrade = SavedDataTUType::IDLE_LEVEL;
  // Refresh reads the levels handler and the app, so the levels, the money, the handler update and
  // the free upgrade all come before it.
  for (UIUpgradeButton* button : buttons) button->Refresh(*app->CurrentLevelsHandler, *app);
  buttons[4]->SetLocked(true);
  buttons[5]->SetLocked(true);
  for (int i = 0; i < 60; ++i) {
    view.Frame(scene, FrameSeconds);
    // The privacy question of the first start, answered.
    const UIConsentDialog* dialog = scene.FindObjectOfType<UIConsentDialog>();
    // Looked for after each frame, since the question may come up on any of them. The click is
    // raised directly, without a pointer.
    if (dialog && dialog->declineButton) dialog->declineButton->onClick.Invoke();
  }
  const Engine::FramePixels shot = view.Capture();
  if (const char* out = std::getenv("SPOTLESS_SCREENSHOT_DIR")) {
    // The language code in the name keeps one language's picture from overwriting the other's.
    const std::string code = Kesta::Toolkit::Localization::LocalizationManager::Instance(scene)->CurrentLocale()->languageCode;
    shot.WritePng(std::string(out) + "/upgrade_buttons_" + code + ".png");
  }

  const Engine::Color32 ready = PanelPixel(*buttons[0], shot);
  const Engine::Color32 dear = PanelPixel(*buttons[1], shot);
  const Engine::Color32 free = PanelPixel(*buttons[2], shot);
  const Engine::Color32 max = PanelPixel(*buttons[3], shot);
  const Engine::Color32 locked = PanelPixel(*buttons[4], shot);
  // The checks compare channels with wide margins instead of exact colours, so shading may vary: a
  // grey of 150, 150, 170 differs by 20 and still passes as too dear.
  EXPECT_GT(ready.b, ready.r + 80) << "affordable: blue";
  EXPECT_LT(std::abs(dear.r - dear.b), 60) << "too dear: grey";
  EXPECT_GT(free.r, free.b + 100) << "free: gold";
  EXPECT_GT(max.g, max.r + 60) << "at its maximum: green";
  EXPECT_LT(locked.r + locked.g + locked.b, 200) << "locked: dark";
}

// The language's name becomes the test's suffix; gtest accepts only letters, digits and
// underscores there, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(Languages, UpgradeButtonsPicture,
                         ::testing::Values(Engine::SystemLanguage::English, Engine::SystemLanguage::French),
                         [](const ::testing::TestParamInfo<Engine::SystemLanguage>& language) {
                           return std::string(Engine::ToString(language.param));
                         });
