// A menu on the authored popup animator: it animates in, and on Hide fades out, refusing presses,
// until its clip's closing event switches it off.
#include <gtest/gtest.h>

#include "platform/core/Animator.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/core/ui/Button.h"
#include "platform/core/ui/CanvasGroup.h"
#include "toolkit/ui/UIMenuBase.h"
#include "toolkit/ui/UIMenusController.h"
#include "ui/UiFixture.h"

using namespace Engine;
using Kesta::Toolkit::UI::UIMenuBase;
using Kesta::Toolkit::UI::UIMenusController;

namespace {

class MenuAnimation : public UiFixture {};

}  // namespace

TEST_F(MenuAnimation, APopupHidesThroughItsClipAndTakesNoPressMeanwhile) {
  // Opened before the asset load, so the error check at the end covers the whole run.
  LogCapture log;
  scene.runtime().assets().SetRoot(SPOTLESS_SOURCE_DIR "/assets");
  const auto controllerAsset = scene.runtime().assets().Load<AnimatorController>("menu_popup");
  ASSERT_TRUE(controllerAsset);
  GameObject& root = canvas->gameObject();
  // The tree stays off while the controller, menu, animator and button are wired. Switching it on
  // starts them with everything in place.
  root.SetActive(false);
  root.AddComponent<UIMenusController>();
  RectTransform& panel = Element("Popup", {0, 0}, {600, 400});
  panel.gameObject().AddComponent<Image>();
  UIMenuBase& popup = panel.gameObject().AddComponent<UIMenuBase>();
  Animator& animator = panel.gameObject().AddComponent<Animator>();
  animator.runtimeAnimatorController = controllerAsset;
  popup.SetAnimator(&animator);
  Image& buttonImage = ImageElement("Collect", {0, -100}, {300, 100}, &panel.gameObject());
  int clicks = 0;
  buttonImage.gameObject().AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
  root.SetActive(true);
  // One short frame is enough for the start-up hide to begin but not to finish, so the panel must
  // still be active.
  runner.Frame(0.016f);
  ASSERT_TRUE(panel.gameObject().activeSelf()) << "hiding at start, through its clip";
  // Twenty frames of 0.016 s give 0.32 s, which outlasts the clip. The later loops wait the same
  // time.
  for (int i = 0; i < 20; ++i) runner.Frame(0.016f);
  EXPECT_FALSE(panel.gameObject().activeSelf()) << "the clip's end switched it off";

  popup.Show();
  for (int i = 0; i < 20; ++i) runner.Frame(0.016f);
  EXPECT_EQ(animator.CurrentStateName(), "Shown");
  EXPECT_NEAR(panel.localScale().x, 1, 1e-4f);
  // The button's offset is relative to the panel, which sits at the centre, so the same offset
  // from the centre hits it.
  Tap(AtCentre({0, -100}));
  EXPECT_EQ(clicks, 1);

  popup.Hide();
  // A single 0.05 s step lands in the middle of the fade, with alpha below 1 and the panel still
  // active. A much longer step could run past the closing event and leave nothing to press.
  runner.Frame(0.05f);
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_LT(CanvasGroup::AlphaAt(panel.gameObject()), 1) << "fading";
  Tap(AtCentre({0, -100}));
  EXPECT_EQ(clicks, 1) << "a press while it hides does nothing";
  for (int i = 0; i < 20; ++i) runner.Frame(0.016f);
  EXPECT_FALSE(panel.gameObject().activeSelf());

  popup.Show();
  for (int i = 0; i < 20; ++i) runner.Frame(0.016f);
  Tap(AtCentre({0, -100}));
  EXPECT_EQ(clicks, 2) << "usable again once shown";
  // The streamed message is evaluated only when the check fails, so index 0 is read only if there
  // is an error.
  EXPECT_TRUE(log.Messages(LogLevel::Error).empty()) << log.Messages(LogLevel::Error)[0];
}
