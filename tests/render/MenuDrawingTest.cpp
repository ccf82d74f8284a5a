// A popup menu on the authored popup animator, drawn offscreen: shown it covers the scene with its
// panel and title; while it hides it fades; once its clip has switched it off only the scene shows.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/backends/gles2/FrameCapture.h"
#include "platform/backends/gles2/GlesRenderer.h"
#include "platform/backends/sdl2/SdlPlatform.h"
#include "platform/core/Animator.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Image.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/RectTransform.h"
#include "platform/core/ui/RichText.h"
#include "toolkit/ui/UIMenuBase.h"
#include "toolkit/ui/UIMenusController.h"

namespace {

constexpr int Width = 270;
constexpr int Height = 480;
constexpr float FrameSeconds = 1.0f / 60.0f;

// The scene, window and renderer are shared by the helpers; the test itself only builds the menu
// and asks for frames.
class MenuDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    // The root is set before the test loads its sprite and animator by name, as both are looked up
    // beneath it.
    scene.runtime().assets().SetRoot(std::string(SPOTLESS_SOURCE_DIR) + "/assets");
    ASSERT_TRUE(platform.Init({true, Width, Height, "test"}));
    // The renderer needs the GL context that the platform creates, so it starts second and is shut
    // down first.
    ASSERT_TRUE(renderer.Init({}));
    scene.input().SetScreenSize({Width, Height});
    Engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = Engine::Camera::MainCameraTag;
    cameraObject.AddComponent<Engine::Camera>().backgroundColor = {0.2f, 0.3f, 0.5f, 1};
  }
  void TearDown() override {
    // Reads the GL error flag while the context still exists; an error left by any earlier GL call
    // in the test shows up here.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "the renderer misused the GPU";
    renderer.Shutdown();
    platform.Shutdown();
  }
  // Plays the given number of frames in the order of a game loop: platform events, one step of the
  // scene, then drawing. Only the last frame is read back, so the result shows the state after the
  // final step.
  Engine::FramePixels Frames(int count) {
    for (int i = 0; i < count; ++i) {
      platform.NewFrame(scene);
      scene.Step(FrameSeconds);
      renderer.NewFrame(scene);
      renderer.RenderFrame(scene, Width, Height);
    }
    return Engine::FramePixels::Read(Width, Height);
  }
  static void Save(const Engine::FramePixels& frame, const char* name) {
    if (const char* folder = std::getenv("SPOTLESS_SCREENSHOT_DIR")) frame.WritePng(std::string(folder) + "/" + name);
  }

  Engine::Scene scene;
  Engine::SdlPlatform platform;
  Engine::GlesRenderer renderer;
};

TEST_F(MenuDrawing, APopupShownThenHiddenByItsAnimation) {
  Engine::LogCapture log;
  Engine::GameObject& root = scene.CreateObject("canvas");
  // The canvas stays switched off while its parts are put together, so the menu does not start
  // running before its sprite, animator and controller are in place. Switching the root on below
  // starts them together.
  root.SetActive(false);
  root.AddComponent<Engine::RectTransform>();
  root.AddComponent<Engine::Canvas>();
  root.AddComponent<Kesta::Toolkit::UI::UIMenusController>();
  Engine::GameObject& panel = scene.CreateObject("Popup", &root);
  panel.AddComponent<Engine::RectTransform>().SetSizeDelta({800, 900});
  auto& background = panel.AddComponent<Engine::Image>();
  background.sprite = scene.runtime().assets().LoadSprite("ui_popup");
  background.type = Engine::Image::Type::Sliced;
  Engine::GameObject& title = scene.CreateObject("Title", &panel);
  auto& titleRect = title.AddComponent<Engine::RectTransform>();
  titleRect.SetAnchoredPosition({0, 300});
  titleRect.SetSizeDelta({700, 160});
  auto& titleText = title.AddComponent<Engine::RichText>();
  titleText.text = "Bravo!";
  titleText.font = "display";
  titleText.fontSize = 120;
  titleText.color = {1, 0.8f, 0.2f, 1};
  titleText.outlineWidth = 0.12f;
  titleText.outlineColor = {0.3f, 0.12f, 0, 1};
  auto& menu = panel.AddComponent<Kesta::Toolkit::UI::UIMenuBase>();
  auto& animator = panel.AddComponent<Engine::Animator>();
  animator.runtimeAnimatorController = scene.runtime().assets().Load<Engine::AnimatorController>("menu_popup");
  // Without the controller the menu could not play its clips, and the later colour checks would
  // fail for a reason hard to see.
  ASSERT_TRUE(animator.runtimeAnimatorController);
  menu.SetAnimator(&animator);
  root.SetActive(true);
  Frames(30);  // menus start hidden

  // The camera's background in bytes: 0.2, 0.3 and 0.5 times 255 are 51, 76.5 and 127.5, rounded
  // to 51, 77 and 128.
  const Engine::Color32 background32{51, 77, 128, 255};
  // Each channel is compared on its own and alpha is left out. With a tolerance of 4, a red of 55
  // still matches 51 and 56 does not.
  auto near = [](Engine::Color32 a, Engine::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  };
  // Captured rows count downwards, so adding 40 to the middle row 240 gives row 280, below the
  // centre, while the title is anchored above it.
  const int midX = Width / 2, paperY = Height / 2 + 40;  // below the title, on the popup's paper
  EXPECT_TRUE(near(Frames(1).At(midX, paperY), background32, 4)) << "hidden at start";

  menu.Show();
  // Forty frames are two thirds of a second, long enough for the show clip to finish before the
  // paper's colour is checked.
  const Engine::FramePixels shown = Frames(40);
  Save(shown, "menu_shown.png");
  EXPECT_TRUE(near(shown.At(midX, paperY), {255, 248, 236, 255}, 30)) << "the popup's paper";
  // Counts pixels near the title's gold in a band of 190 by 45 pixels where the title lies. Asking
  // for just over 100 of those 8550 leaves room for the outline, the gaps and the smoothed edges
  // of the letters.
  int gold = 0;
  for (int x = 40; x < 230; ++x) {
    for (int y = 130; y < 175; ++y) gold += near(shown.At(x, y), {255, 204, 51, 255}, 40) ? 1 : 0;
  }
  EXPECT_GT(gold, 100) << "the title's letters";

  menu.Hide();
  // Six frames are a tenth of a second, which falls inside the hide clip. The two checks below
  // bracket the fade: the pixel has left the paper's colour and has not yet reached the
  // background.
  const Engine::FramePixels hiding = Frames(6);
  Save(hiding, "menu_hiding.png");
  const Engine::Color32 fading = hiding.At(midX, paperY);
  EXPECT_FALSE(near(fading, {255, 248, 236, 255}, 12)) << "fading out";
  EXPECT_FALSE(near(fading, background32, 12)) << "not gone yet";

  // Time runs on from the six frames already played, so the hide clip has had 46 frames in all
  // when the panel is checked.
  const Engine::FramePixels hidden = Frames(40);
  Save(hidden, "menu_hidden.png");
  EXPECT_FALSE(panel.activeSelf()) << "the hide clip switched it off";
  EXPECT_TRUE(near(hidden.At(midX, paperY), background32, 4));
  // The first message is read only when the check fails, as GoogleTest evaluates the streamed part
  // only then, so an empty list is not indexed.
  EXPECT_TRUE(log.Messages(Engine::LogLevel::Warning).empty()) << log.Messages(Engine::LogLevel::Warning)[0];
}

}  // namespace
