// Presses that land on the interface belong to it: the wall behind stays dirty.
#include <gtest/gtest.h>

#include "platform/core/Image.h"
#include "platform/core/ui/Button.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/CanvasGroup.h"
#include "platform/core/ui/EventSystem.h"
#include "platform/core/ui/RectTransform.h"
#include "tests/flow/FlowFixture.h"

namespace {

// Lays a button over the flow scene, so that a press aimed at the wall also falls on the button,
// and counts its clicks. The constructor ends with Reset(0, 0), which puts a dirty wall behind the
// button at the start of each test.
class InterfacePressTest : public FlowFixture {
 protected:
  InterfacePressTest() {
    Engine::GameObject& canvasObject = scene.CreateObject("canvas");
    canvasObject.AddComponent<Engine::RectTransform>();
    canvasObject.AddComponent<Engine::Canvas>();
    scene.CreateObject("events").AddComponent<Engine::EventSystem>();
    Engine::GameObject& buttonObject = scene.CreateObject("button", &canvasObject);
    // Large enough to hold the wall's screen point and the slide of 200 pixels beside it.
    buttonObject.AddComponent<Engine::RectTransform>().SetSizeDelta({1080, 1920});
    button = &buttonObject.AddComponent<Engine::Button>();
    button->targetGraphic = &buttonObject.AddComponent<Engine::Image>();
    button->onClick.AddListener([this] { ++clicks; });
    Reset(0, 0);
  }

  Engine::Button* button = nullptr;
  int clicks = 0;
};

}  // namespace

TEST_F(InterfacePressTest, APressOnAButtonClicksItAndLeavesTheWallDirty) {
  PressOnCurrentWall();
  Release();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(core->currentSurface->CleanRatio(), 0);
  EXPECT_FALSE(core->handCleaner->IsCleaning);
  // A press that reached the wall would have cleaned it at once and moved the index to 1, as the
  // next test shows.
  EXPECT_EQ(core->CurrentSectionIdx(), 0);
}

TEST_F(InterfacePressTest, AnInterfaceThatLetsThePointerThroughLeavesTheWallToTheFinger) {
  button->gameObject().AddComponent<Engine::CanvasGroup>().blocksRaycasts = false;
  PressOnCurrentWall();
  Release();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(core->CurrentSectionIdx(), 1);
}

// Held on the interface, through a slide across the wall, the press stays the interface's.
TEST_F(InterfacePressTest, APressHeldOnTheInterfaceNeverWashes) {
  const Engine::Vec2 wall = ScreenPoint(core->currentSurface->transform().position());
  // The press starts 200 pixels left of the wall's centre and passes over the centre twice, still
  // without washing. It begins and ends on the button, so the release counts as one click.
  for (float dx : {-200.0f, -100.0f, 0.0f, 100.0f, 0.0f}) {
    runner.Frame(0.016f, Engine::PointerSample{true, wall + Engine::Vec2{dx, 0}});
  }
  EXPECT_EQ(core->currentSurface->CleanRatio(), 0);
  EXPECT_FALSE(core->handCleaner->IsCleaning);
  Release();
  EXPECT_EQ(clicks, 1);
}
