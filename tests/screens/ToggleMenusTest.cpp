/*
 * Checks how toggle panels share the screen and how a stretched area gets its margins on tall
 * screens. Panels are toggled directly and read back through the Open and Visible flags of their
 * animators, so no picture is needed. The margins are read from the rectangle after one headless
 * frame. Both kinds of test run that frame before they look at anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/screens/UIToggleGroup.h"
#include "game/screens/UIToggleMenu.h"
#include "game/screens/WideMargins.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/RectTransform.h"
#include "support/QuietLog.h"

using namespace Engine;

namespace {

class ToggleGroupTest : public ::testing::Test {
 protected:
  // The three panels are children of the object that carries the group component. One frame runs
  // here, so each test starts with the group already knowing its panels.
  ToggleGroupTest() {
    for (const char* name : {"A", "B", "C"}) {
      GameObject& object = scene.CreateObject(name, &group);
      UIToggleMenu& menu = object.AddComponent<UIToggleMenu>();
      menu.animator = &object.AddComponent<Animator>();
      menus.push_back(&menu);
    }
    toggleGroup = &group.AddComponent<UIToggleGroup>();
    runner.Frame(0.016f);
  }

  // "o" open or "c" closed, then "v" visible or "h" hidden, for A, B and C.
  std::string States() const {
    std::string states;
    for (const UIToggleMenu* menu : menus) {
      states += menu->animator->GetBool("Open") ? 'o' : 'c';
      states += menu->animator->GetBool("Visible") ? 'v' : 'h';
      states += ' ';
    }
    // Drops the space after the last panel. This relies on there being at least one panel, as
    // pop_back on an empty string is undefined.
    states.pop_back();
    return states;
  }

  // Members are built in this order: the runner and the group object both need the scene, so it
  // has to stay first.
  Scene scene;
  HeadlessRunner runner{scene};
  GameObject& group = scene.CreateObject("Panels");
  std::vector<UIToggleMenu*> menus;
  UIToggleGroup* toggleGroup = nullptr;
};

}  // namespace

TEST_F(ToggleGroupTest, OnePanelOpenHidesTheOthers) {
  EXPECT_EQ(toggleGroup->subMenus.size(), 3u);
  EXPECT_EQ(States(), "cv cv cv") << "closed and visible after the first frame";
  menus[0]->ToggleState();
  EXPECT_EQ(States(), "ov ch ch");
  menus[0]->ToggleState();
  EXPECT_EQ(States(), "cv cv cv");
}

TEST_F(ToggleGroupTest, ASecondPanelOpenedBecomesTheOnlyVisibleOne) {
  menus[0]->ToggleState();
  menus[1]->ToggleState();
  EXPECT_EQ(States(), "oh ov ch") << "the first stays open, hidden";
  // From "oh ov ch", hiding all closes both open panels and also makes the hidden ones visible
  // again, which is the starting state.
  toggleGroup->HideAll();
  EXPECT_EQ(States(), "cv cv cv");
  EXPECT_FALSE(menus[0]->open);
}

TEST(ToggleMenu, WithoutAnimatorItIsNamedAndStillToggles) {
  Scene scene;
  HeadlessRunner runner{scene};
  LogCapture log;
  UIToggleMenu& menu = scene.CreateObject("Settings").AddComponent<UIToggleMenu>();
  std::vector<bool> toggles;
  menu.onToggle.AddListener([&](UIToggleMenu&, bool open) { toggles.push_back(open); });
  runner.Frame(0.016f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "UIToggleMenu 'Settings' has no animator: its panel cannot open or hide"));
  menu.ToggleState();
  // The panel is open at this point, so closing it is a change and the listener hears false after
  // the earlier true.
  menu.Close();
  EXPECT_EQ(toggles, (std::vector<bool>{true, false}));
}

TEST(WideMargins, AppliesFromNineteenByNine) {
  struct Case {
    float width, height;
    bool tall;
  };
  // The limit for a width of 1080 is 1080 * 19 / 9 = 2280, and it belongs to the tall side: 2280
  // gets the margins, 2279 does not.
  const Case cases[] = {{1080, 2340, true}, {1080, 1920, false}, {1080, 2280, true}, {1080, 2279, false}};
  for (const Case& c : cases) {
    Scene scene;
    HeadlessRunner runner{scene};
    scene.input().SetScreenSize({c.width, c.height});
    GameObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();
    GameObject& area = scene.CreateObject("Area", &canvasObject);
    RectTransform& rect = area.AddComponent<RectTransform>();
    rect.Stretch();
    rect.SetSizeDelta({-40, 30});  // 20 in from each side, 15 beyond top and bottom
    WideMargins& margins = area.AddComponent<WideMargins>();
    margins.topOffset = -120;
    margins.bottomOffset = 60;
    runner.Frame(0.016f);
    // Edges are measured from the anchors. With the pivot in the middle, margins of 60 and -120
    // mean a height delta of -180 at y = -30: the bottom is -30 + 90 = 60, the top -30 - 90 =
    // -120.
    const float bottom = rect.anchoredPosition().y - rect.sizeDelta().y * rect.pivot().y;
    const float top = rect.anchoredPosition().y + rect.sizeDelta().y * (1 - rect.pivot().y);
    const float left = rect.anchoredPosition().x - rect.sizeDelta().x * rect.pivot().x;
    // On a shorter screen the edges come out at 0, not at the authored 15 beyond, so the vertical
    // values are replaced there too.
    EXPECT_FLOAT_EQ(bottom, c.tall ? 60 : 0) << c.height;
    EXPECT_FLOAT_EQ(top, c.tall ? -120 : 0) << c.height;
    EXPECT_FLOAT_EQ(left, 20) << "x keeps its value";
    EXPECT_FLOAT_EQ(margins.lastHeight, c.height);
  }
}
