// The debug panel's switches on the miniature game.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/screens/UIDebug.h"
#include "meta/AppFixture.h"
#include "platform/core/ui/CanvasGroup.h"
#include "platform/core/ui/UiText.h"

namespace {

class DebugPanelTest : public AppFixture {
 protected:
  // The panel with its default surface switch in a list and its opening guard, set up on the
  // started game.
  UIDebug& StartPanel() {
    StartApp();
    Engine::GameObject& root = scene.CreateObject("Debug");
    root.SetActive(false);
    Engine::GameObject& guardObject = scene.CreateObject("Guard", &root);
    guard = &guardObject.AddComponent<Kesta::Toolkit::UI::UIDebugToggle>();
    guard->debugToggle = &scene.CreateObject("Control", &guardObject).AddComponent<Engine::CanvasGroup>();
    list = &scene.CreateObject("Walls", &root);
    Engine::GameObject& defaultWall = scene.CreateObject("Default", list);
    scene.CreateObject("Label", &defaultWall).AddComponent<Engine::UiText>();
    UIDebug& panel = root.AddComponent<UIDebug>();
    panel.app = app;
    panel.debugToggle = guard;
    panel.surfaceToggleDefault = &defaultWall.AddComponent<Engine::Toggle>();
    root.SetActive(true);
    runner.Frame(0.016f);
    return panel;
  }

  // The surface switch labelled with the title.
  Engine::Toggle& Switch(const std::string& title) {
    for (const auto& child : list->children()) {
      if (child->GetComponentInChildren<Engine::UiText>(true)->text == title) return *child->GetComponent<Engine::Toggle>();
    }
    ADD_FAILURE() << "no switch " << title;
    return *list->children().front()->GetComponent<Engine::Toggle>();
  }

  std::vector<std::string> WallTitles() const {
    std::vector<std::string> titles;
    for (const CleanableSurface* wall : Sections()) titles.push_back(wall->Def()->title);
    return titles;
  }

  Kesta::Toolkit::UI::UIDebugToggle* guard = nullptr;
  Engine::GameObject* list = nullptr;
};

// A wall's switch restarts the level with that wall everywhere; the default switch goes back to
// the walls of the level.
TEST_F(DebugPanelTest, AWallsSwitchRestartsTheLevelOnItAndTheDefaultOneUndoesIt) {
  StartPanel();
  ASSERT_EQ(list->children().size(), 3u) << "the default and one switch per wall of the game";
  CleanSection();
  ASSERT_EQ(core->CurrentSectionIdx(), 1);
  Switch("tokyo").SetIsOn(true);
  runner.Frame(0.016f);
  EXPECT_EQ(core->forcedSurface, tokyo);
  EXPECT_EQ(WallTitles(), (std::vector<std::string>{"tokyo", "tokyo", "tokyo"}));
  EXPECT_EQ(core->CurrentSectionIdx(), 1) << "the saved wall of the level";
  Switch("tokyo").SetIsOn(false);
  Engine::Toggle& byDefault = *list->children().front()->GetComponent<Engine::Toggle>();
  byDefault.SetIsOn(false);
  byDefault.SetIsOn(true);
  runner.Frame(0.016f);
  EXPECT_FALSE(core->forcedSurface);
  EXPECT_EQ(WallTitles(), (std::vector<std::string>{"paris", "paris", "paris"}));
}

// The switch that keeps the opening control hidden is honoured at the next closing.
TEST_F(DebugPanelTest, TheUnlockedControlStaysHiddenWhileItsSwitchSaysSo) {
  UIDebug& panel = StartPanel();
  guard->passwordLocked = false;
  for (const bool visible : {false, true, false}) {
    SCOPED_TRACE(visible);
    panel.ToggleToggleVisible(visible);
    guard->ToggleClicked();
    ASSERT_TRUE(guard->isVisible);
    EXPECT_EQ(guard->debugToggle->alpha, 1.0f) << "open";
    guard->ToggleClicked();
    EXPECT_EQ(guard->debugToggle->alpha, visible ? 1.0f : 0.0f) << "closed";
  }
}

// A background colour typed as 3, 4, 6 or 8 hexadecimal digits: a short form's digit stands for
// two, the fourth or eighth digits give the alpha; anything else leaves the colour as it was.
TEST(DebugPanelColour, ReadsEachHtmlFormAndRefusesTheRest) {
  const std::pair<const char*, Engine::Color> read[] = {
      {"#f80", {1, 0x88 / 255.0f, 0, 1}},
      {"#F808", {1, 0x88 / 255.0f, 0, 0x88 / 255.0f}},
      {"#ff8001", {1, 0x80 / 255.0f, 1 / 255.0f, 1}},
      {"#ff800140", {1, 0x80 / 255.0f, 1 / 255.0f, 0x40 / 255.0f}},
  };
  for (const auto& [text, expected] : read) {
    SCOPED_TRACE(text);
    Engine::Color color;
    ASSERT_TRUE(UIDebug::ParseHtmlColor(text, color));
    EXPECT_FLOAT_EQ(color.r, expected.r);
    EXPECT_FLOAT_EQ(color.g, expected.g);
    EXPECT_FLOAT_EQ(color.b, expected.b);
    EXPECT_FLOAT_EQ(color.a, expected.a);
  }
  for (const char* text : {"", "#", "f80", "#f8", "#f8000", "#ff8000f", "#ff80001400", "#f8g", "# f80"}) {
    SCOPED_TRACE(text);
    Engine::Color color{0.25f, 0.5f, 0.75f, 1};
    EXPECT_FALSE(UIDebug::ParseHtmlColor(text, color));
    EXPECT_EQ(color, (Engine::Color{0.25f, 0.5f, 0.75f, 1})) << "left as it was";
  }
  EXPECT_EQ(UIDebug::ToHex({1, 0x80 / 255.0f, 1 / 255.0f, 0.5f}), "#FF8001");
}

}  // namespace
