/*
 * Checks which analytics events the game sends and how the desktop file stores them. A recorder
 * put into the runtime collects events as text while the tests clean, upgrade and level up through
 * the running app. The file tests skip the app and write straight into the test's folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "game/meta/AnalyticsController.h"
#include "platform/core/Analytics.h"

using Strings = std::vector<std::string>;

namespace {

class RecordingAnalytics final : public Engine::Analytics {
 public:
  Strings events;
  int initialised = 0;
  void Initialize() override { ++initialised; }
  void DesignEvent(const std::string& name) override { events.push_back(name); }
  // Written as "name = value", so one list of strings can check names, values and order together.
  void DesignEvent(const std::string& name, float value) override {
    events.push_back(name + " = " + Engine::ToText(value));
  }
};

class Analytics : public AppFixture {
 protected:
  // Installed before the app starts, so the controller's one call to Initialize is recorded too.
  Analytics() { folder.runtime.SetAnalytics(recorder); }

  void StartAll() {
    StartApp();
    // The controller gets its app before the frame that lets it start, and only then do the tests
    // cause events.
    scene.CreateObject("analytics").AddComponent<AnalyticsController>().app = app;
    runner.Frame(0.016f);
  }

  std::shared_ptr<RecordingAnalytics> recorder = std::make_shared<RecordingAnalytics>();
};

}  // namespace

TEST_F(Analytics, StickerAndWallOfTheFirstSection) {
  StartAll();
  EXPECT_EQ(recorder->initialised, 1);
  Sticker* sticker = core->currentSurface->gameObject().GetComponentInChildren<Sticker>(false);
  ASSERT_NE(sticker, nullptr);
  core->onStickerCleaned.Invoke(*sticker);
  runner.Frame(0.5f);
  PressOnCurrentWall();
  // The press also cleans the sticker's spot, which reports it again after the wall.
  ASSERT_GE(recorder->events.size(), 3u);
  EXPECT_EQ(Strings(recorder->events.begin(), recorder->events.begin() + 2),
            (Strings{"StickerCleaned", "Lvl_0:Wall_0:StickerCleaned"}));
  // A search from position 0 only succeeds at the very start, so this is a prefix test. Digits
  // after 0.5 are left open because the press takes time as well.
  EXPECT_EQ(recorder->events[2].rfind("Lvl_0:Wall_0:WallCleaned = 0.5", 0), 0u) << recorder->events[2];
}

TEST_F(Analytics, WallOfALaterLevelCarriesItsDuration) {
  Data().inventory.SetCount(SavedDataTUType::PLAYER_LEVEL, 5);
  Data().inventory.SetCount(SavedDataTUType::CURRENT_SECTION_IDX, 3);
  StartAll();
  // Moves the start of the section 42.5 seconds back instead of playing that long.
  core->currentSectionStartTime = scene.time().time - 42.5f;
  core->onSectionCleaned.Invoke();
  EXPECT_EQ(recorder->events, Strings{"Lvl_5:Wall_3:WallCleaned = 42.5"});
}

TEST_F(Analytics, UpgradeSendsTheNewLevelAndLevelUpTheNewIndex) {
  Data().inventory.SetCount(SavedDataTUType::IDLE_LEVEL, 6);
  Data().inventory.SetCount(SavedDataTUType::CURRENCY, 10);
  Data().inventory.SetCount(SavedDataTUType::PLAYER_LEVEL, 2);
  Data().inventory.SetCount(SavedDataTUType::CURRENT_SECTION_IDX, 4);
  StartAll();
  app->Upgrade(SavedDataTUType::IDLE_LEVEL, false);
  app->InitLevelUp();
  app->ApplyLevelUp();
  // Both events carry the value after the change: 6 becomes 7, and level index 2 becomes 3.
  EXPECT_EQ(recorder->events, (Strings{"UpgradeStat:IDLE_LEVEL = 7", "LevelUp:Lvl3"}));
}

TEST_F(Analytics, DesktopFileHoldsOneJsonLinePerEvent) {
  Engine::AnalyticsFile file(folder.runtime);
  file.DesignEvent("LevelUp:Lvl1");
  file.DesignEvent("Lvl_0:Wall_2:WallCleaned", 8.066668f);
  std::istringstream lines(folder.Read(Engine::AnalyticsFile::fileName));
  std::string first, second;
  std::getline(lines, first);
  std::getline(lines, second);
  // An event without a value writes null, so each line has the same three keys.
  EXPECT_EQ(first, R"({"name":"LevelUp:Lvl1","value":null,"utc":"2025-11-29T08:00:00.000Z"})");
  EXPECT_EQ(second, R"({"name":"Lvl_0:Wall_2:WallCleaned","value":8.066668,"utc":"2025-11-29T08:00:00.000Z"})");
}

// Hours of play fill the file up to its limit; the next event starts a fresh one, the full one kept.
TEST_F(Analytics, DesktopFileStartsAfreshPastItsLimit) {
  const std::string line = R"({"name":"StickerCleaned","value":null,"utc":"2025-11-29T08:00:00.000Z"})" "\n";
  // Adds whole lines while they fit, which leaves no room for one more: the next event must start
  // a new file.
  std::string full;
  while (full.size() + line.size() <= Engine::AnalyticsFile::maxBytes) full += line;
  folder.Write(Engine::AnalyticsFile::fileName, full);
  Engine::AnalyticsFile file(folder.runtime);
  file.DesignEvent("StickerCleaned");
  EXPECT_EQ(folder.Read(Engine::AnalyticsFile::fileName), line);
  // The full file keeps its content under the same name with ".1" added.
  EXPECT_EQ(folder.Read(std::string(Engine::AnalyticsFile::fileName) + ".1"), full);
}
