/*
 * Builds a small screen from a layout file in a scratch folder, edits that file as text and
 * reloads it, then looks at the objects already standing in the scene. The fixture keeps the
 * scene, the runner and the built screen together, so a test can hold references across a reload
 * and see whether they still point at the live objects. A reload has three outcomes here: taken,
 * refused with a problem that has a position, or neither when nothing was built from that name.
 * Tests run a frame after the first build, and where the result needs one after a reload.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/ScreenLayout.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Files.h"
#include "platform/core/Image.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/RectTransform.h"
#include "platform/core/ui/RichText.h"
#include "toolkit/localization/LocalizedText.h"
#include "toolkit/localization/TextWrapper.h"
#include "watch/ScratchFolder.h"

using ScreenLayout::Find;

namespace {

const char* const Screen = R"({
  "templates": {"label": {"text": {"size": 30, "color": "#203040"}}},
  "root": {"name": "Screen", "anchors": "stretch", "children": [
    {"name": "Title", "use": "label", "pos": [0, 300], "size": [600, 80], "text": {"key": "title"}},
    {"name": "Coins", "use": "label", "pos": [0, 200], "size": [300, 80]},
    {"name": "Panel", "active": false, "size": [500, 500], "image": {"color": "#ffffff"}, "children": [
      {"name": "Close", "pos": [200, 200], "size": [80, 80], "image": {"color": "#ff0000"}, "button": {}}
    ]},
    {"name": "Badge", "pos": [250, 300], "size": [40, 40], "image": {"color": "#00ff00"}}
  ]}
})";

// Member order matters: the runner and the canvas are made from the scene, so the scene must be
// declared before them and is destroyed after them.
struct LayoutReload : ::testing::Test {
  ScratchFolder folder;
  Engine::Scene scene;
  Engine::HeadlessRunner runner{scene};
  Engine::GameObject& canvas = scene.CreateObject("Interface");
  Engine::GameObject* screen = nullptr;

  LayoutReload() {
    // The root is set and the file written before Build, which finds the layout by the bare name
    // "screen" under ui/.
    scene.runtime().assets().SetRoot(folder.Root());
    folder.Write("ui/screen.json", Screen);
    canvas.AddComponent<Engine::RectTransform>();
    canvas.AddComponent<Engine::Canvas>();
    screen = &ScreenLayout::Build(scene, "screen", canvas);
    runner.Frame(1.0f / 60);
  }

  // Replaces only the first match, so `from` must be long enough to pick the right node. A missing
  // `from` fails the test instead of leaving the file unchanged unnoticed; the assertion returns
  // from Edit alone, not from the test.
  void Edit(const std::string& from, const std::string& to) {
    std::string text = Engine::Files::ReadAllText(folder.Path("ui/screen.json").string());
    ASSERT_NE(text.find(from), std::string::npos) << from;
    folder.Write("ui/screen.json", text.replace(text.find(from), from.size(), to));
  }
  // The path must lead to an object with a RectTransform, since both lookups are dereferenced.
  Engine::RectTransform& Rect(const std::string& path) { return *Find(*screen, path)->GetComponent<Engine::RectTransform>(); }
  // Direct children only, in sibling order: Close, inside Panel, is not among them.
  std::vector<std::string> ChildNames() const {
    std::vector<std::string> names;
    for (const auto& child : screen->children()) names.push_back(child->name);
    return names;
  }
};

}  // namespace

TEST_F(LayoutReload, AnEditMendsTheScreenInPlaceAndKeepsWhatTheGameDidToIt) {
  // What the game did since the screen was built: a counter wrote its text, a panel was opened.
  Engine::GameObject& coins = *Find(*screen, "Coins");
  // The file gives Coins no text of its own, only the label template's size and colour, so a
  // reload has no value to put in place of this one.
  coins.GetComponent<TextWrapper>()->SetText("1,250");
  Engine::GameObject& panel = *Find(*screen, "Panel");
  panel.SetActive(true);
  Engine::GameObject& close = *Find(*screen, "Panel/Close");

  Edit(R"("name": "Coins", "use": "label", "pos": [0, 200])", R"("name": "Coins", "use": "label", "pos": [0, 150])");
  Edit(R"("image": {"color": "#ff0000"})", R"("image": {"color": "#0000ff"})");
  // Badge leaves the file and Hint takes its place, so one reload has to both destroy and create a
  // child.
  Edit(R"(    {"name": "Badge", "pos": [250, 300], "size": [40, 40], "image": {"color": "#00ff00"}})",
       R"(    {"name": "Hint", "pos": [0, -300], "size": [400, 60], "text": {"value": "Drag to wash"}})");
  Edit(R"("templates": {"label": {"text": {"size": 30)", R"("templates": {"label": {"text": {"size": 34)");

  EXPECT_TRUE(ScreenLayout::Reload(scene, "screen").taken);
  runner.Frame(1.0f / 60);
  EXPECT_EQ(Rect("Coins").anchoredPosition(), (Engine::Vec2{0, 150}));
  EXPECT_EQ(coins.GetComponent<TextWrapper>()->text(), "1,250") << "what the game writes is kept";
  EXPECT_FLOAT_EQ(coins.GetComponent<Engine::RichText>()->fontSize, 34) << "a template's edit reaches its users";
  EXPECT_TRUE(panel.activeSelf()) << "the open panel stays open";
  EXPECT_EQ(Find(*screen, "Panel/Close"), &close) << "the same objects, so code holding them still does";
  EXPECT_EQ(close.GetComponent<Engine::Image>()->color.b, 1.0f);
  EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Title", "Coins", "Panel", "Hint"}));
  ASSERT_NE(Find(*screen, "Hint"), nullptr);
  EXPECT_EQ(Find(*screen, "Hint")->GetComponent<Engine::RichText>()->text, "Drag to wash");
}

TEST_F(LayoutReload, ANodeMovedInTheFileMovesOnScreenAndAPartTakenOutIsSwitchedOff) {
  Edit(R"(    {"name": "Badge", "pos": [250, 300], "size": [40, 40], "image": {"color": "#00ff00"}})",
       R"(    {"name": "Badge", "pos": [250, 300], "size": [40, 40]})");
  // Put in front of Title, the new node shifts each sibling by one, so the order below shows that
  // children follow the file and new ones aren't just appended.
  Edit(R"({"name": "Title")", R"({"name": "Badge2", "size": [10, 10]},
    {"name": "Title")");
  EXPECT_TRUE(ScreenLayout::Reload(scene, "screen").taken);
  runner.Frame(1.0f / 60);
  EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Badge2", "Title", "Coins", "Panel", "Badge"}));
  // The component itself stays on the object, disabled, when its part leaves the file.
  EXPECT_FALSE(Find(*screen, "Badge")->GetComponent<Engine::Image>()->enabled());
  // A field taken out goes back to its default.
  Edit(R"("pos": [250, 300], "size": [40, 40]})", R"("size": [40, 40]})");
  EXPECT_TRUE(ScreenLayout::Reload(scene, "screen").taken);
  EXPECT_EQ(Rect("Badge").anchoredPosition(), (Engine::Vec2{0, 0}));
}

TEST_F(LayoutReload, ABrokenFileKeepsTheScreenAndSaysWhere) {
  struct Case {
    const char* name;
    const char* from;
    const char* to;
    Engine::TextPosition at;
    const char* reason;
  };
  const Case cases[] = {
      {"a comma missing", R"("pos": [0, 200], "size")", R"("pos": [0, 200] "size")", {5, 60}, "is a ',' missing?"},
      {"a wrong colour", R"("#ff0000")", R"("#ff00")", {7, 62}, "node 'Screen/Panel/Close', field 'image': colour '#ff00'"},
      {"a template missing", R"("use": "label", "pos": [0, 300])", R"("use": "heading", "pos": [0, 300])", {4, 23},
       "no template named 'heading'"},
  };
  const Engine::Vec2 before = Rect("Coins").anchoredPosition();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write("ui/screen.json", Screen);
    Edit(c.from, c.to);
    // A valid move in the same broken file. Coins comes before Close, so a reload that applied
    // nodes as it read them would have moved it before meeting the wrong colour. The new text is
    // as long as the old, so no column shifts.
    Edit(R"("pos": [0, 200])", R"("pos": [0, 100])");
    Engine::LogCapture log;
    const std::optional<Engine::FileProblem> problem = ScreenLayout::Reload(scene, "screen").problem;
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->file, folder.Path("ui/screen.json").string());
    EXPECT_EQ(problem->at, c.at) << problem->Describe();
    EXPECT_NE(problem->reason.find(c.reason), std::string::npos) << problem->reason;
    EXPECT_EQ(Rect("Coins").anchoredPosition(), before) << "the old screen stays";
    EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty()) << "said once, by whoever shows the problem";
  }
  runner.Frame(1.0f / 60);
  EXPECT_EQ(ChildNames(), (std::vector<std::string>{"Title", "Coins", "Panel", "Badge"}));
}

TEST_F(LayoutReload, ATemplateAndEveryCopyOfItAreMended) {
  folder.Write("ui/slot.json", R"({"root": {"name": "Slot", "size": [100, 100], "children": [{"name": "Star", "size": [20, 20]}]}})");
  Engine::GameObject& slot = ScreenLayout::BuildTemplate(scene, "slot");
  // The copy is made by the scene, not by ScreenLayout, and still has to follow the template's
  // file.
  Engine::GameObject& copy = scene.Instantiate(slot, &canvas);
  folder.Write("ui/slot.json", R"({"root": {"name": "Slot", "size": [120, 100], "children": [{"name": "Star", "size": [30, 30]}]}})");
  EXPECT_TRUE(ScreenLayout::Reload(scene, "slot").taken);
  for (Engine::GameObject* built : {&slot, &copy}) {
    EXPECT_EQ(built->GetComponent<Engine::RectTransform>()->sizeDelta(), (Engine::Vec2{120, 100}));
    EXPECT_EQ(Find(*built, "Star")->GetComponent<Engine::RectTransform>()->sizeDelta(), (Engine::Vec2{30, 30}));
  }
  // No such file was written either, and that is no problem to report: with nothing built from the
  // name, there is nothing to mend.
  const Engine::ReloadOutcome none = ScreenLayout::Reload(scene, "nothing_built_from_it");
  EXPECT_FALSE(none.taken);
  EXPECT_FALSE(none.problem);
}

TEST_F(LayoutReload, ALocalisedLabelTakesItsNewKey) {
  Edit(R"("text": {"key": "title"})", R"("text": {"key": "title.short"})");
  EXPECT_TRUE(ScreenLayout::Reload(scene, "screen").taken);
  const auto* localized = Find(*screen, "Title")->GetComponent<Kesta::Toolkit::Localization::LocalizedText>();
  ASSERT_NE(localized, nullptr);
  EXPECT_EQ(localized->key, "title.short");
}
