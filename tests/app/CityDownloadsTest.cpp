#include <gtest/gtest.h>

#include <string>

#include "AssembledGame.h"
#include "app/CityDownloads.h"
#include "game/flow/CoreController.h"
#include "support/FakeAssetPackages.h"

// New York's pictures are on their way (as in the browser, where only Paris comes with the page).
TEST(CityDownloads, TheGameHoldsOnlyForPicturesItMayShowAndFetchesTheNextCityAhead) {
  AssembledGame game;
  AppController& app = game.app;
  FakeAssetPackages& packages = FakeAssetPackages::GiveTo(
      game.scene.runtime(), [](const std::string& path) { return path.find("/newyork_") != std::string::npos; });
  CityDownloads downloads;

  EXPECT_TRUE(downloads.Ready(app)) << "Paris is here";
  ASSERT_FALSE(packages.fetched.empty()) << "New York is fetched ahead";
  for (const std::string& path : packages.fetched) EXPECT_NE(path.find("/newyork_"), std::string::npos) << path;
  EXPECT_TRUE(packages.neededNow.empty()) << "ahead, after what was asked before";

  app.coreGame->ChangeLevel(1);
  EXPECT_TRUE(downloads.Ready(app)) << "level 1 is still Paris";
  app.coreGame->SetCanLevelUp();
  EXPECT_FALSE(downloads.Ready(app)) << "a level-up into New York may be pressed";
  ASSERT_FALSE(packages.neededNow.empty()) << "needed now, fetched at once";
  EXPECT_NE(packages.neededNow.front().find("/newyork_"), std::string::npos);
  EXPECT_NE(downloads.Awaited().title.find("/newyork_"), std::string::npos) << downloads.Awaited().title;
  EXPECT_EQ(downloads.Awaited().lastFailure, "HTTP 503");

  app.coreGame->ChangeLevel(2);
  EXPECT_FALSE(downloads.Ready(app)) << "New York is being played (a reload at level 2)";
  packages.Arrive();
  EXPECT_TRUE(downloads.Ready(app));
}

// The browser's album package brings the buildings' thumbnails: only screens show them, and they
// draw them once they come, so the cleaning scene does not wait for them.
TEST(CityDownloads, TheGameDoesNotHoldForThumbnails) {
  AssembledGame game;
  FakeAssetPackages& packages = FakeAssetPackages::GiveTo(
      game.scene.runtime(), [](const std::string& path) { return path.find("_thumb") != std::string::npos; });
  CityDownloads downloads;
  EXPECT_TRUE(downloads.Ready(game.app));
  EXPECT_TRUE(packages.neededNow.empty());
}
