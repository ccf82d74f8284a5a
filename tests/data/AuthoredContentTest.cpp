/*
 * Loads the authored "core_game" definition with its sprites from the source tree's assets and
 * checks the content rather than the code. The fixture builds a fresh scene per test, points the
 * asset root at that folder and loads the definition, which the tests then read through its level
 * and cost lookups. The sticker tests also walk the files on disk, so a sticker added without a
 * place on a wall or a name in the locales fails here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/definitions/CoreGameDef.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace {

const std::filesystem::path assets = std::filesystem::path(SPOTLESS_SOURCE_DIR) / "assets";
// The names double as the suffix of the "bg_" templates and as sticker folders. In the surface
// test the order just labels failures: the block of four starting at c * 4 is reported under
// cities[c].
const char* const cities[] = {"paris", "newyork", "tokyo", "amsterdam", "marrakech", "rio", "london", "rome", "istanbul", "sydney"};

// The game's definition as the app loads it, background templates registered first.
struct ContentFixture : ::testing::Test {
  Engine::Scene scene;
  // Declared after the scene, so it is released before the scene that loaded it.
  std::shared_ptr<const CoreGameDef> def;

  ContentFixture() {
    scene.runtime().assets().SetRoot(assets.string());
    for (const char* city : cities) {
      const std::string name = std::string("bg_") + city;
      scene.runtime().assets().RegisterTemplate(name, scene.CreateTemplate(name));
    }
    // Capturing must start before the load. Logged errors become non-fatal failures, so the test
    // body still runs and has to check def for null itself.
    Engine::LogCapture log;
    def = scene.runtime().assets().Load<CoreGameDef>("core_game");
    for (const std::string& error : log.Messages(Engine::LogLevel::Error)) ADD_FAILURE() << error;
  }

  // Drops the fraction, so a value of 12.9 counts as 12 coins. The level must resolve to an
  // UpgradableFloat, as the cast result is used unchecked.
  int SectionReward(int level) const {
    return static_cast<int>(std::dynamic_pointer_cast<const UpgradableFloat>(
                                def->GetLevel(SavedDataTUType::SECTION_REWARDS_LEVEL, level))->value);
  }
};

}  // namespace

TEST_F(ContentFixture, TenCitiesOfFourBuildingsEach) {
  ASSERT_NE(def, nullptr);
  const auto surfaces = def->GetAllSurfacesUpToLevel(static_cast<int>(def->levels.size()) - 1);
  ASSERT_EQ(surfaces.size(), 40u);
  EXPECT_EQ(def->GetAllSurfacesUpToLevel(0).size(), 2u) << "the first walls already differ";
  // Shared by all cities and by the three kinds of picture: 40 surfaces must yield 120 different
  // names, and a wall reused as a thumbnail fails too.
  std::set<std::string> pictures, stickerIds;
  for (size_t c = 0; c < std::size(cities); ++c) {
    SCOPED_TRACE(cities[c]);
    std::set<Rarity> rarities;
    std::set<std::string> cityStickers;
    for (size_t b = 0; b < 4; ++b) {
      // City 2, building 3 is surface 11; the last index is 9 * 4 + 3 = 39, which the size
      // assertion above keeps in bounds.
      const SurfaceDef& surface = *surfaces[c * 4 + b];
      SCOPED_TRACE(surface.GetName());
      EXPECT_EQ(surface.dirtSprite->texture()->width(), 768);
      EXPECT_EQ(surface.dirtSprite->texture()->height(), 1152);
      EXPECT_EQ(surface.surfaceSprite->texture()->width(), 768);
      EXPECT_EQ(surface.bgPrefab.Get(), surfaces[c * 4]->bgPrefab.Get()) << "one backdrop per city";
      EXPECT_TRUE(surface.thumbSprite && surface.bgPrefab);
      EXPECT_TRUE(pictures.insert(surface.surfaceSprite->name).second) << "each building is drawn once";
      EXPECT_TRUE(pictures.insert(surface.dirtSprite->name).second) << "each building has its own grime";
      EXPECT_TRUE(pictures.insert(surface.thumbSprite->name).second) << "each building has its own thumbnail";
      EXPECT_GE(surface.stickers.size(), 3u);
      for (const auto& sticker : surface.stickers) {
        rarities.insert(sticker->rarity);
        cityStickers.insert(sticker->ID());
        stickerIds.insert(sticker->ID());
        for (const auto& other : surface.stickers) {
          // Strictly lower rarity must pay strictly less. Stickers of equal rarity, and a sticker
          // compared with itself, are not constrained.
          if (other->rarity < sticker->rarity) {
            EXPECT_LT(other->rewards, sticker->rewards) << sticker->ID();
          }
        }
      }
      // The landmark, unlocked last, holds the city's legendary sticker (in Paris the monument,
      // unlocked with it, too).
      bool legendary = false;
      for (const auto& sticker : surface.stickers) legendary |= sticker->rarity == Rarity::LEGENDARY;
      // The third building, b == 2, is deliberately left out of both branches, since it may hold a
      // legendary sticker or not.
      if (b == 3) {
        EXPECT_TRUE(legendary);
      } else if (b < 2) {
        EXPECT_FALSE(legendary);
      }
    }
    EXPECT_EQ(rarities.size(), 4u);
    // Four buildings with at least three stickers make twelve places or more for ten different
    // stickers, so some are shared within the city.
    EXPECT_EQ(cityStickers.size(), 10u);
  }
  // Ten cities of ten: the total reaches 100 only if no sticker ID appears in two cities.
  EXPECT_EQ(stickerIds.size(), 100u);
}

TEST_F(ContentFixture, EconomyOfTheFirstHour) {
  ASSERT_NE(def, nullptr);
  EXPECT_EQ(def->GetGlobalLevel(0).sectionCount, 3);
  for (int level = 1; level < 30; ++level) {
    EXPECT_GE(def->GetGlobalLevel(level).sectionCount, def->GetGlobalLevel(level - 1).sectionCount);
  }
  // The cheapest first upgrade is paid by two walls even when they hide no sticker.
  int64_t cheapest = INT64_MAX;
  for (const UpgradableLevelsBase* table : def->allStats) cheapest = std::min(cheapest, def->GetLevelCost(table->Type, 0).count);
  // Together with the next line this brackets the price: with a reward of 12, the cheapest upgrade
  // must cost from 7 to 24.
  EXPECT_LE(cheapest, 2 * SectionReward(0));
  EXPECT_GT(cheapest, SectionReward(0) / 2);

  EXPECT_EQ(std::dynamic_pointer_cast<const UpgradableFloat>(def->GetLevel(SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL, 0))->value, 0.0f);
  EXPECT_GE(def->minIdleDurationSeconds, 30.0);
  EXPECT_LE(def->maxIdleDurationSeconds, 8 * 3600.0);
  EXPECT_GT(def->maxIdleDurationSeconds, def->minIdleDurationSeconds);
  EXPECT_EQ(def->GetRarityWeigth(Rarity::COMMON), 60);
  EXPECT_EQ(def->GetRarityWeigth(Rarity::LEGENDARY), 1);
}

// The album lists the stickers of each level's first new building. Those are exactly the stickers
// a wall can hide, each once, a city's ten together.
TEST_F(ContentFixture, TheAlbumListsEveryStickerThatCanBeFoundOnce) {
  ASSERT_NE(def, nullptr);
  // A vector, because the checks below need both the order and the duplicates that a set would
  // lose.
  std::vector<std::string> album;
  for (const LevelDef& level : def->levels) {
    // A level may unlock no building, and front() on an empty vector is undefined.
    if (level.newSurfaces.empty()) continue;
    for (const auto& sticker : level.newSurfaces.front()->stickers) album.push_back(sticker->ID());
  }
  std::set<std::string> findable;
  for (const LevelDef& level : def->levels) {
    for (const auto& surface : level.newSurfaces) {
      for (const auto& sticker : surface->stickers) findable.insert(sticker->ID());
    }
  }
  std::set<std::string> authored;
  for (const auto& file : std::filesystem::recursive_directory_iterator(assets / "definitions" / "stickers")) {
    // The file's stem stands for the sticker's ID, so a file whose name differs from its ID breaks
    // the comparison with findable.
    if (file.path().extension() == ".json") authored.insert(file.path().stem().string());
  }
  const std::set<std::string> listed(album.begin(), album.end());
  EXPECT_EQ(listed.size(), album.size()) << "a sticker listed twice";
  EXPECT_EQ(listed, findable) << "the album lists what the walls hide, no more, no less";
  EXPECT_EQ(findable, authored) << "every sticker drawn is hidden somewhere";
  // A city's stickers come together, in the order of its levels.
  for (size_t first = 0; first < album.size(); first += 10) {
    std::set<std::string> folders;
    // The bound keeps a last block of fewer than ten stickers inside the album.
    for (size_t i = first; i < std::min(album.size(), first + 10); ++i) {
      for (const char* folder : cities) {
        // The city is found by probing its folder for the sticker's file. The same file name in
        // two city folders would count as two cities and fail.
        if (std::filesystem::exists(assets / "definitions" / "stickers" / folder / (album[i] + ".json"))) folders.insert(folder);
      }
    }
    EXPECT_EQ(folders.size(), 1u) << "stickers " << first << " to " << first + 9 << " come from one city";
  }
}

// The album names each sticker found, in every language the game speaks.
TEST_F(ContentFixture, EveryStickerIsNamedInEveryLanguage) {
  std::vector<std::string> keys{"album.new"};
  for (const auto& file : std::filesystem::recursive_directory_iterator(assets / "definitions" / "stickers")) {
    // The key is the stem without its first eight characters; a stem shorter than that makes
    // substr throw.
    if (file.path().extension() == ".json") keys.push_back("sticker." + file.path().stem().string().substr(8));
  }
  for (const auto& file : std::filesystem::directory_iterator(assets / "locales")) {
    if (file.path().stem() == "locales") continue;
    const std::string text = Engine::Files::ReadAllText(file.path().string());
    for (const std::string& key : keys) {
      // A plain text search, not a JSON parse: the colon must follow the closing quote directly,
      // and the translation itself is not looked at.
      EXPECT_NE(text.find("\"" + key + "\":"), std::string::npos) << key << " in " << file.path().filename();
    }
  }
}
