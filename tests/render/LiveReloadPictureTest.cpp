// The drawn game with its files watched: a price and a text edited while it plays change on
// screen, and a broken layout brings the banner. With SPOTLESS_DOCS set to a folder, the frames
// are written there (the README's sequence).
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/GameView.h"
#include "app/ScreenLayout.h"
#include "game/screens/UIToggleMenu.h"
#include "game/screens/UIUpgradeButton.h"
#include "game/services/UIConsentDialog.h"
#include "platform/core/ui/RectTransform.h"
#include "watch/LiveGame.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

class LiveReloadPicture : public ::testing::Test {
 protected:
  // The order matters here: the window opens before anything is drawn, the screen size is set
  // before the interface is assembled, and the reloader is added only once the app it works on
  // exists. The frames played in between let the game settle before the first picture.
  void SetUp() override {
    Engine::Log::SetConsoleMinimumLevel(Engine::LogLevel::Warning);
    ASSERT_TRUE(view.Open(data.runtime, true, 540, 960));
    scene.input().SetScreenSize({540, 960});
    app = &GameScene::Assemble(scene);
    live = &LiveAssets::Add(scene, *app, nullptr, nullptr);
    Play(30);
    // The privacy question is dismissed when there is one, since it could otherwise stand over the
    // parts that the tests compare.
    if (auto* consent = scene.FindObjectOfType<UIConsentDialog>()) consent->Dismiss();
    Engine::GameObject* panel = ScreenLayout::Find(*scene.Find("Interface"), "UICoreGame/UpgradesPanel");
    ASSERT_NE(panel, nullptr);
    // Toggling the panel brings the upgrade buttons on screen; the 60 frames after it are one
    // second of play, so its movement is over before pictures are compared.
    panel->GetComponent<UIToggleMenu>()->ToggleState();
    Play(60);
    for (UIUpgradeButton* button : scene.Find("Interface")->GetComponentsInChildren<UIUpgradeButton>(true)) {
      if (button->type == SavedDataTUType::HAND_CLEAN_SIZE_LEVEL) hand = button;
    }
    // The loop leaves the pointer null when no button has the wanted type, and the tests read
    // through it without asking again.
    ASSERT_NE(hand, nullptr);
  }
  // The error flag is read before the view closes, because glGetError needs a live GL context.
  void TearDown() override {
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "the renderer misused the GPU";
    view.Close();
  }

  void Play(int frames) {
    for (int i = 0; i < frames; ++i) view.Frame(scene, FrameSeconds);
  }
  // Takes the picture without advancing the game, so two shots with no Play between them show the
  // same moment. The file is a by-product: the returned pixels do not depend on the environment
  // variable.
  Engine::FramePixels Shot(const std::string& name) {
    Engine::FramePixels frame = view.Capture();
    if (const char* docs = std::getenv("SPOTLESS_DOCS")) frame.WritePng(std::string(docs) + "/" + name + ".png");
    return frame;
  }
  // Pixels of the element's rectangle that clearly differ between two frames.
  static int Changed(const Engine::FramePixels& a, const Engine::FramePixels& b, const Engine::RectTransform& element) {
    const Engine::Rect rect = element.ScreenRect();
    int changed = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
      for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
        // The bounds come from the first frame alone, so both frames must have the same size.
        // Parts of the element outside the window are skipped.
        if (x < 0 || y < 0 || x >= a.width || y >= a.height) continue;
        // Screen rectangles count y upwards and captured rows count downwards: in a frame 960
        // high, y = 0 reads row 959.
        const Engine::Color32 p = a.At(x, a.height - 1 - y);
        const Engine::Color32 q = b.At(x, b.height - 1 - y);
        // The comparison yields 0 or 1, which is added. Differences of 20, 20 and 20 make 60 and
        // do not count; 21, 20 and 20 do. Alpha is ignored.
        changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
      }
    }
    return changed;
  }
  // The path starts at the hand button and has to exist there, as the result is dereferenced at
  // once.
  Engine::RectTransform& Part(const std::string& path) {
    return *ScreenLayout::Find(hand->gameObject(), path)->GetComponent<Engine::RectTransform>();
  }

  // Declaration order is construction order: the assets and the scene are both built from
  // data.runtime, so the data has to come first.
  ScratchRuntime data;
  ScratchAssets assets{data.runtime};
  GameView view;
  Engine::Scene scene{data.runtime};
  AppController* app = nullptr;
  LiveAssets* live = nullptr;
  UIUpgradeButton* hand = nullptr;
};

}  // namespace

TEST_F(LiveReloadPicture, APriceAndATextEditedWhilePlayingChangeOnScreen) {
  const Engine::FramePixels before = Shot("watch_1_playing");
  Engine::RectTransform& price = *hand->cost->gameObject().GetComponent<Engine::RectTransform>();
  Engine::RectTransform& title = Part("Title");

  // Only the first cost changes, from 25 to 9. Edit is asserted so that a definition whose text
  // has moved on stops the test here, not at a puzzling picture.
  ASSERT_TRUE(assets.Edit("definitions/core_game.json", "\"costs\": [25, 45, 70", "\"costs\": [9, 45, 70"));
  live->Reload("definitions/core_game.json");
  Play(20);
  const Engine::FramePixels priced = Shot("watch_2_price_saved");
  EXPECT_GT(Changed(before, priced, price), 20) << "the price shows the new value";
  // The untouched title shows that the difference comes from the price and not from the whole
  // button moving or being redrawn differently.
  EXPECT_EQ(Changed(before, priced, title), 0);

  ASSERT_TRUE(assets.Edit("locales/en.json", "\"upgrade.handCleanSize\": \"Nozzle size\"",
                          "\"upgrade.handCleanSize\": \"Wide nozzle\""));
  live->Reload("locales/en.json");
  Play(20);
  const Engine::FramePixels retitled = Shot("watch_3_text_saved");
  EXPECT_GT(Changed(priced, retitled, title), 20) << "the title shows the new text";

  // Dropping the comma after the name leaves the file invalid as JSON, which is the failure wanted
  // here.
  ASSERT_TRUE(assets.Edit("ui/hud.json", "\"name\": \"Top\",", "\"name\": \"Top\""));
  live->Reload("ui/hud.json");
  Play(20);
  const Engine::FramePixels broken = Shot("watch_4_broken_layout");
  // Row 6 counts from the top edge, so the sample falls inside a banner that is only a few pixels
  // high.
  const Engine::Color32 banner = broken.At(broken.width / 2, 6);
  EXPECT_GT(banner.r, 2 * banner.g) << "the red banner across the top";
  EXPECT_EQ(Changed(retitled, broken, price), 0) << "the screen stays as it was";
}
