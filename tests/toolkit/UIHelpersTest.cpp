/*
 * Checks the interface helpers on a live canvas: aligning elements with world points, finding what
 * blocks input, holding a button, toggles and moves to a target. A tagged main camera with a known
 * position and size makes the expected canvas positions simple fractions of the canvas. Input
 * tests put elements at known offsets from the centre and press there. Time-based ones step fixed
 * frames and check on both sides of the limit.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/ui/Button.h"
#include "platform/core/ui/CanvasGroup.h"
#include "platform/core/ui/Toggle.h"
#include "toolkit/pooling/PooledObject.h"
#include "toolkit/pooling/PoolsManager.h"
#include "toolkit/ui/UIAlignToWorldPosition.h"
#include "toolkit/ui/UIAlignToWorldTarget.h"
#include "toolkit/ui/UIHoldButton.h"
#include "toolkit/ui/UIInputBlocker.h"
#include "toolkit/ui/UIMoveToTarget.h"
#include "toolkit/ui/UITouchable.h"
#include "toolkit/ui/UIToggleOffGraphic.h"
#include "toolkit/ui/UIUtils.h"
#include "ui/UiFixture.h"

using namespace Engine;
using namespace Kesta::Toolkit;

namespace {

// The alignment calls take no camera, so the one here carries the main camera tag for them to
// find. It stands at (2, 1), away from the origin, so code that ignored its position would fail.
// With a size of 8 it sees 8 units above and below its centre.
class UIHelpersTest : public UiFixture {
 protected:
  UIHelpersTest() {
    GameObject& cameraObject = scene.CreateObject("camera");
    cameraObject.tag = Camera::MainCameraTag;
    cameraObject.transform().localPosition = {2, 1, -10};
    camera = &cameraObject.AddComponent<Camera>();
    camera->orthographicSize = 8;
    runner.Frame(0.016f);
  }

  Camera* camera = nullptr;
};

}  // namespace

TEST_F(UIHelpersTest, AlignsOverWorldPointsFromTheCanvasCentre) {
  // Starts away from the centre, so a call that moved nothing could not pass the first check.
  RectTransform& marker = Element("marker", {7, 7}, {10, 10});
  const Rect area = canvas->rect();
  UIUtils::AlignToWorldPosition({2, 1, 0}, marker);
  EXPECT_EQ(marker.anchoredPosition(), (Vec2{0, 0}));
  const float halfWidth = camera->orthographicSize * camera->Aspect();
  // The upper right corner of the camera's view, which must map to half the canvas width and
  // height.
  UIUtils::AlignToWorldPosition({2 + halfWidth, 1 + 8, 0}, marker);
  EXPECT_FLOAT_EQ(marker.anchoredPosition().x, area.width / 2);
  EXPECT_FLOAT_EQ(marker.anchoredPosition().y, area.height / 2);
  // The camera stands at z = -10 and looks towards positive z, so a point at -20 lies behind it.
  UIUtils::AlignToWorldPosition({0, 0, -20}, marker);
  EXPECT_FLOAT_EQ(marker.anchoredPosition().y, area.height / 2) << "behind the camera: left where it was";
}

TEST_F(UIHelpersTest, AlignComponentsFollowTheirTargetWhenAskedTo) {
  GameObject& wall = scene.CreateObject("wall");
  wall.transform().localPosition = {2, 1, 0};
  RectTransform& followerRect = Element("follower", {50, 50}, {10, 10});
  auto& follower = followerRect.gameObject().AddComponent<UIAlignToWorldTarget>();
  follower.target = &wall.transform();
  follower.keepAligned = true;
  RectTransform& pinnedRect = Element("pinned", {50, 50}, {10, 10});
  auto& pinned = pinnedRect.gameObject().AddComponent<UIAlignToWorldPosition>();
  pinned.targetPosition = {2, 1, 0};
  // Both components align on their first frame, whether or not they keep following.
  runner.Frame(0.016f);
  EXPECT_EQ(followerRect.anchoredPosition(), (Vec2{0, 0}));
  EXPECT_EQ(pinnedRect.anchoredPosition(), (Vec2{0, 0}));
  wall.transform().localPosition = {2, 1 + 4, 0};
  pinned.targetPosition = {2, 1 + 4, 0};
  runner.Frame(0.016f);
  // 4 units up is half of the 8 the camera sees above its centre, hence half of the half height,
  // or a quarter of the canvas.
  EXPECT_FLOAT_EQ(followerRect.anchoredPosition().y, canvas->rect().height / 4);
  EXPECT_EQ(pinnedRect.anchoredPosition(), (Vec2{0, 0})) << "not kept aligned";
  pinned.AlignNow();
  EXPECT_FLOAT_EQ(pinnedRect.anchoredPosition().y, canvas->rect().height / 4);
}

TEST_F(UIHelpersTest, OnlyButtonsAndBlockersBlockInput) {
  // A plain image over the whole area lies behind the others. It is hit at each tested point, so a
  // check that counted every hit as blocking would fail at once.
  ImageElement("backdrop", {0, 0}, {1080, 1920});
  Image& plain = ImageElement("plain", {-300, 0}, {200, 200});
  Image& pressable = ImageElement("pressable", {0, 0}, {200, 200});
  pressable.gameObject().AddComponent<Button>();
  Image& blocking = ImageElement("blocking", {300, 0}, {200, 200});
  blocking.gameObject().AddComponent<UIInputBlocker>();
  runner.Frame(0.016f);
  EXPECT_FALSE(UIUtils::IsInputBlocked(scene, AtCentre({-300, 0})));
  EXPECT_TRUE(UIUtils::IsInputBlocked(scene, AtCentre()));
  EXPECT_TRUE(UIUtils::IsInputBlocked(scene, AtCentre({300, 0})));
  // Nothing but the backdrop lies at this point.
  EXPECT_FALSE(UIUtils::IsInputBlocked(scene, AtCentre({0, 600})));
  (void)plain;
}

TEST_F(UIHelpersTest, ATouchableCatchesPressesThroughAGroupThatLetsThemPass) {
  RectTransform& area = Element("area", {0, 0}, {400, 400});
  CanvasGroup& group = area.gameObject().AddComponent<CanvasGroup>();
  // Lets presses pass through the group's ordinary graphics. The image is the same size as the
  // touchable, so the single hit shows that it was left out and the touchable was not.
  group.blocksRaycasts = false;
  Image& image = ImageElement("image", {0, 0}, {400, 400}, &area.gameObject());
  RectTransform& touchRect = Element("touch", {0, 0}, {400, 400}, &area.gameObject());
  touchRect.gameObject().AddComponent<UI::UITouchable>();
  runner.Frame(0.016f);
  std::vector<RaycastResult> hits = EventSystem::RaycastAll(scene, AtCentre());
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].gameObject, &touchRect.gameObject());
  (void)image;
}

TEST_F(UIHelpersTest, AHoldFiresOnceAfterItsDuration) {
  Image& image = ImageElement("hold", {0, 0}, {200, 200});
  auto& hold = image.gameObject().AddComponent<UI::UIHoldButton>();
  hold.holdDuration = 0.5f;
  int holds = 0;
  hold.onHold.AddListener([&] { ++holds; });
  // Each call keeps the pointer down and advances 0.016 s, so 20 calls add 0.32 s and the next 20
  // bring the hold to about 0.64 s, past the 0.5 s limit.
  Press(AtCentre());
  for (int i = 0; i < 20; ++i) Press(AtCentre());
  EXPECT_EQ(holds, 0) << "0.32 s is not long enough";
  for (int i = 0; i < 20; ++i) Press(AtCentre());
  EXPECT_EQ(holds, 1);
  for (int i = 0; i < 60; ++i) Press(AtCentre());
  EXPECT_EQ(holds, 1) << "kept pressed, it does not fire again";
  // Ends the long hold, so the short press after it is timed from zero.
  Release(AtCentre());
  Press(AtCentre());
  Release(AtCentre());
  EXPECT_EQ(holds, 1) << "a short press fires nothing";
}

TEST_F(UIHelpersTest, AToggleShowsItsOffGraphicOnlyWhileOff) {
  Image& background = ImageElement("toggle", {0, 0}, {200, 100});
  Toggle& toggle = background.gameObject().AddComponent<Toggle>();
  // Set before the helper exists, so its first look at the toggle finds it on and must hide the
  // off graphic.
  toggle.isOn = true;
  Image& off = ImageElement("off", {0, 0}, {200, 100}, &background.gameObject());
  // Set up while switched off: the component reads its toggle when it is created.
  background.gameObject().SetActive(false);
  background.gameObject().AddComponent<UIToggleOffGraphic>().offGraphic = &off;
  background.gameObject().SetActive(true);
  EXPECT_FALSE(off.gameObject().activeSelf());
  // From here on the graphic has to follow changes through the toggle's own notification, as no
  // frame runs in between.
  toggle.SetIsOn(false);
  EXPECT_TRUE(off.gameObject().activeSelf());
  toggle.SetIsOn(true);
  EXPECT_FALSE(off.gameObject().activeSelf());
}

TEST_F(UIHelpersTest, AMoveReachesItsTargetAndAnInstantOneHandsBackAtOnce) {
  GameObject& pools = scene.CreateObject("pools");
  pools.AddComponent<Pooling::PoolsManager>().poolsContainer = &pools.transform();
  RectTransform& target = Element("counter", {300, 800}, {10, 10});
  // A pooled coin that flies to the counter in `duration` seconds, handed out at (-100, 0).
  auto launch = [&](const std::string& name, float duration) {
    GameObject& coinTemplate = scene.CreateTemplate(name);
    coinTemplate.AddComponent<RectTransform>();
    coinTemplate.AddComponent<Pooling::PooledObject>();
    auto& move = coinTemplate.AddComponent<UI::UIMoveToTarget>();
    move.target = &target;
    move.animDuration = duration;
    move.destroyOnEnd = true;
    GameObject& coin = Pooling::PoolsManager::InstantiatePrefab(move, &canvas->transform())->gameObject();
    coin.GetComponent<RectTransform>()->SetAnchoredPosition({-100, 0});
    coin.SetActive(true);
    return &coin;
  };
  GameObject* coin = launch("coin", 0.25f);
  // 30 frames of 1/32 s last almost a second, well past the 0.25 s move, which needs 8 of them.
  // The position is read after the hand-back and must be exactly the target's.
  for (int i = 0; i < 30; ++i) runner.Frame(1.0f / 32);
  EXPECT_FALSE(coin->activeSelf()) << "handed back at the end";
  EXPECT_EQ(coin->GetComponent<RectTransform>()->anchoredPosition(), (Vec2{300, 800}));

  // With a duration of 0 the coin is handed back without a move, so it keeps its start position
  // instead of jumping to the target.
  GameObject* instant = launch("instant coin", 0);
  runner.Frame(1.0f / 32);
  runner.Frame(1.0f / 32);
  EXPECT_FALSE(instant->activeSelf());
  EXPECT_EQ(instant->GetComponent<RectTransform>()->anchoredPosition(), (Vec2{-100, 0})) << "not moved";
}
