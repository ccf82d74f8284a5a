// A popup menu on the authored popup animator, drawn offscreen: on screen once shown, gone once its
// hide clip has played. SPOTLESS_SCREENSHOT_DIR keeps the pictures.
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
#include "platform/core/Image.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/RectTransform.h"
#include "toolkit/ui/UIMenuBase.h"
#include "toolkit/ui/UIMenusController.h"

namespace {

constexpr int Width = 270;
constexpr int Height = 480;

}  // namespace

TEST(MenuPicture, ShownThenHiddenByItsAnimation) {
  // The capture is created before the scene so that messages from loading and setup are counted
  // too.
  Engine::LogCapture log;
  Engine::Scene scene;
  scene.runtime().assets().SetRoot(std::string(SPOTLESS_SOURCE_DIR) + "/assets");
  Engine::SdlPlatform platform;
  Engine::GlesRenderer renderer;
  ASSERT_TRUE(platform.Init({true, Width, Height, "test"}));
  ASSERT_TRUE(renderer.Init({}));
  scene.input().SetScreenSize({Width, Height});
  Engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.tag = Engine::Camera::MainCameraTag;
  // Black makes brightness a measure of the popup: the sum of the three channels is near 0 without
  // it and falls steadily as it fades.
  cameraObject.AddComponent<Engine::Camera>().backgroundColor = {0, 0, 0, 1};

  Engine::GameObject& root = scene.CreateObject("Menus");
  // Kept off until the sprite, the animator and the default menu are set, so the controller starts
  // with its menu complete.
  root.SetActive(false);
  root.AddComponent<Engine::RectTransform>();
  root.AddComponent<Engine::Canvas>();
  Kesta::Toolkit::UI::UIMenusController& menus = root.AddComponent<Kesta::Toolkit::UI::UIMenusController>();
  Engine::GameObject& panel = scene.CreateObject("Popup", &root);
  panel.AddComponent<Engine::RectTransform>().SetSizeDelta({800, 600});
  Engine::Image& image = panel.AddComponent<Engine::Image>();
  image.sprite = scene.runtime().assets().LoadSprite("ui_popup");
  image.type = Engine::Image::Type::Sliced;
  auto& popup = panel.AddComponent<Kesta::Toolkit::UI::UIMenuBase>();
  Engine::Animator& animator = panel.AddComponent<Engine::Animator>();
  animator.runtimeAnimatorController = scene.runtime().assets().Load<Engine::AnimatorController>("menu_popup");
  popup.SetAnimator(&animator);
  // Nothing here calls Show: the popup is expected on screen because it is the controller's
  // default menu when the root is switched on.
  menus.defaultMenu = &popup;
  root.SetActive(true);

  const char* out = std::getenv("SPOTLESS_SCREENSHOT_DIR");
  // Steps the scene the given number of times but draws once, at the end, since only the last
  // state is looked at. Time carries over from one call to the next. The centre pixel is returned,
  // and the picture is saved only when a folder is given.
  auto draw = [&](int frames, const char* name) {
    for (int i = 0; i < frames; ++i) {
      platform.NewFrame(scene);
      scene.Step(1.0f / 60.0f);
    }
    renderer.NewFrame(scene);
    renderer.RenderFrame(scene, Width, Height);
    Engine::FramePixels shot = Engine::FramePixels::Read(Width, Height);
    if (out) shot.WritePng(std::string(out) + "/" + name + ".png");
    return shot.At(Width / 2, Height / 2);
  };
  const Engine::Color32 shown = draw(30, "menu_shown");
  // White sums to 765, so more than 600 means an average above 200 a channel: light paper, not a
  // half-faded popup.
  EXPECT_GT(shown.r + shown.g + shown.b, 600) << "the popup's paper fills the centre";
  popup.Hide();
  // A tenth of a second into the hide clip, the centre has to be darker than before while the
  // panel is still active.
  const Engine::Color32 fading = draw(6, "menu_hiding");
  EXPECT_LT(fading.r + fading.g + fading.b, shown.r + shown.g + shown.b) << "fading out";
  EXPECT_TRUE(panel.activeSelf());
  // Together with the six frames above, 26 frames or about 0.43 seconds have passed since Hide, by
  // which time the clip has to have switched the panel off.
  const Engine::Color32 hidden = draw(20, "menu_hidden");
  EXPECT_LT(hidden.r + hidden.g + hidden.b, 30) << "only the black background is left";
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty()) << log.Messages(Engine::LogLevel::Error)[0];

  // Checked before the shutdowns, since glGetError needs the context. The renderer then goes
  // before the platform, whose context it uses.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "the renderer misused the GPU";
  renderer.Shutdown();
  platform.Shutdown();
}
