/*
 * Sends pointer samples through whole frames and checks how a button and a toggle answer: clicks,
 * tints, selection and whether the press counts as taken by the interface. A full-screen
 * background lies behind the button, so a press beside it still hits an element. Press without a
 * Release keeps the pointer down, which is how the tests drag.
 */
#include <gtest/gtest.h>

#include "platform/core/ui/Button.h"
#include "platform/core/ui/CanvasGroup.h"
#include "platform/core/ui/Toggle.h"
#include "tests/ui/UiFixture.h"

using Engine::Button;
using Engine::Color;
using Engine::EventSystem;
using Engine::Vec2;

namespace {

class ButtonTest : public UiFixture {
 protected:
  ButtonTest() {
    background = &ImageElement("background", {0, 0}, {1080, 1920});
    Engine::Image& face = ImageElement("button", {0, 0}, {200, 100});
    button = &face.gameObject().AddComponent<Button>();
    button->targetGraphic = &face;
    button->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    button->colors.disabledColor = {0.25f, 0.25f, 0.25f, 0.5f};
    // The listener counts into the fixture, so a test can set clicks back to 0 between cases.
    button->onClick.AddListener([this] { ++clicks; });
  }

  Color Tint() const { return button->targetGraphic->tint; }

  Engine::Image* background = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

// The button reaches 100 px sideways and 50 px up and down from the centre, so {90, 40} is just
// inside a corner and {0, 300} is well clear of it.
const Vec2 Inside = AtCentre({90, 40});
const Vec2 Outside = AtCentre({0, 300});

}  // namespace

TEST_F(ButtonTest, ClicksOnlyWhenAPressOnItIsReleasedOverIt) {
  struct Case {
    const char* name;
    Vec2 press, release;
    int clicks;
  };
  const Case cases[] = {
      {"press and release inside", Inside, Inside, 1},
      {"dragged off before the release", Inside, Outside, 0},
      {"pressed elsewhere, released on it", Outside, Inside, 0},
  };
  for (const Case& c : cases) {
    clicks = 0;
    Press(c.press);
    // The press alone must not click; that waits for the release.
    EXPECT_EQ(clicks, 0) << c.name;
    Release(c.release);
    EXPECT_EQ(clicks, c.clicks) << c.name;
  }
}

TEST_F(ButtonTest, TintsShowNormalPressedAndDisabled) {
  runner.Frame(0.016f);
  EXPECT_EQ(Tint(), (Color{1, 1, 1, 1}));
  Press(Inside);
  EXPECT_EQ(Tint(), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(button->CurrentState(), Engine::SelectionState::Pressed);
  // Dragged off it looks released, dragged back pressed again.
  Press(Outside);
  EXPECT_EQ(Tint(), (Color{1, 1, 1, 1}));
  Press(Inside);
  EXPECT_EQ(Tint(), (Color{0.5f, 0.5f, 0.5f, 1}));
  Release(Outside);
  EXPECT_EQ(Tint(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(clicks, 0);

  button->interactable = false;
  // The tint follows interactable when a frame runs, not at the assignment.
  runner.Frame(0.016f);
  EXPECT_EQ(Tint(), (Color{0.25f, 0.25f, 0.25f, 0.5f}));
  Tap(Inside);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, AGroupThatIsNotInteractableDisablesButtonsButStillCatchesThePress) {
  button->gameObject().AddComponent<Engine::CanvasGroup>().interactable = false;
  Tap(Inside);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button->CurrentState(), Engine::SelectionState::Disabled);
  // The disabled button is still selected by the press, so the press did not fall through to the
  // background.
  EXPECT_EQ(EventSystem::Current(scene)->currentSelectedGameObject(), &button->gameObject());
}

TEST_F(ButtonTest, PressesAreMarkedTakenOnlyOverTheInterface) {
  // With the background on, a press at Outside would hit it and count as taken too.
  background->gameObject().SetActive(false);
  Press(Inside);
  EXPECT_TRUE(scene.input().PressTakenByInterface());
  Release(Inside);
  EXPECT_TRUE(scene.input().PressTakenByInterface()) << "still taken in the frame of the release";
  runner.Frame(0.016f);
  EXPECT_FALSE(scene.input().PressTakenByInterface());
  Press(Outside);
  EXPECT_FALSE(scene.input().PressTakenByInterface());
  Release(Outside);
}

TEST_F(ButtonTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
  Engine::Image& box = ImageElement("toggle", {0, 400}, {100, 100});
  Engine::Image& checkmark = ImageElement("checkmark", {0, 0}, {80, 80}, &box.gameObject());
  // The checkmark covers the middle of the box, where the taps land. As a target it would be hit
  // in front of the toggle's own image.
  checkmark.raycastTarget = false;
  Engine::Toggle& toggle = box.gameObject().AddComponent<Engine::Toggle>();
  toggle.graphic = &checkmark;
  // Sets the starting value without raising onValueChanged.
  toggle.SetIsOnWithoutNotify(false);
  std::vector<bool> heard;
  toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  EXPECT_FALSE(checkmark.enabled());

  Tap(AtCentre({0, 400}));
  EXPECT_TRUE(toggle.isOn);
  EXPECT_TRUE(checkmark.enabled());
  Tap(AtCentre({0, 400}));
  toggle.SetIsOn(false);  // already off: nobody hears of it
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(checkmark.enabled());
}
