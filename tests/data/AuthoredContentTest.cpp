#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "game/definitions/CoreGameDef.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace {

const std::filesystem::path assets = std::filesystem::path(SPOTLESS_SOURCE_DIR) / "assets";
const char* const cities[] = {"paris", "newyork", "tokyo", "amsterdam", "marrakech", "rio"};

// The game's definition as the app loads it, background templates registered first.
struct ContentFixture : ::testing::Test {
  Engine::Scene scene;
  std::shared_ptr<const CoreGameDef> def;

  ContentFixture() {
    Engine::AssetDatabase::SetRoot(assets.string());
    for (const char* city : cities) {
      const std::string name = std::string("bg_") + city;
      Engine::AssetDatabase::RegisterTemplate(name, scene.CreateTemplate(name));
    }
    Engine::LogCapture log;
    def = Engine::AssetDatabase::Load<CoreGameDef>("core_game");
    for (const std::string& error : log.Messages(Engine::LogLevel::Error)) ADD_FAILURE() << error;
  }
  ~ContentFixture() override { Engine::AssetDatabase::SetRoot({}); }

  int SectionReward(int level) const {
    return static_cast<int>(std::dynamic_pointer_cast<const UpgradableFloat>(
                                def->GetLevel(SavedDataTUType::SECTION_REWARDS_LEVEL, level))->value);
  }
};

}  // namespace

TEST_F(ContentFixture, SixCitiesUnlockInTheFirstTenLevels) {
  ASSERT_NE(def, nullptr);
  const auto surfaces = def->GetAllSurfacesUpToLevel(9);
  ASSERT_EQ(surfaces.size(), 6u);
  EXPECT_EQ(def->GetAllSurfacesUpToLevel(0).size(), 1u);
  std::set<std::string> stickerIds;
  for (size_t i = 0; i < surfaces.size(); ++i) {
    const SurfaceDef& surface = *surfaces[i];
    SCOPED_TRACE(surface.GetName());
    EXPECT_EQ(surface.dirtSprite->texture()->width(), 768);
    EXPECT_EQ(surface.dirtSprite->texture()->height(), 1152);
    EXPECT_EQ(surface.surfaceSprite->name, std::string(cities[i]) + "_wall");
    EXPECT_TRUE(surface.thumbSprite && surface.bgPrefab);
    EXPECT_GE(surface.stickers.size(), 4u);
    EXPECT_LE(surface.stickers.size(), 8u);
    std::set<Rarity> rarities;
    for (const auto& sticker : surface.stickers) {
      rarities.insert(sticker->rarity);
      stickerIds.insert(sticker->ID());
      for (const auto& other : surface.stickers) {
        if (other->rarity < sticker->rarity) {
          EXPECT_LT(other->rewards, sticker->rewards) << sticker->ID();
        }
      }
    }
    EXPECT_EQ(rarities.size(), 4u);
  }
  EXPECT_GE(stickerIds.size(), 30u);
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
  EXPECT_LE(cheapest, 2 * SectionReward(0));
  EXPECT_GT(cheapest, SectionReward(0) / 2);

  EXPECT_EQ(std::dynamic_pointer_cast<const UpgradableFloat>(def->GetLevel(SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL, 0))->value, 0.0f);
  EXPECT_GE(def->minIdleDurationSeconds, 30.0);
  EXPECT_LE(def->maxIdleDurationSeconds, 8 * 3600.0);
  EXPECT_GT(def->maxIdleDurationSeconds, def->minIdleDurationSeconds);
  EXPECT_EQ(def->GetRarityWeigth(Rarity::COMMON), 60);
  EXPECT_EQ(def->GetRarityWeigth(Rarity::LEGENDARY), 5);
}
