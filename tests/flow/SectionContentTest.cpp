/*
 * Checks what a wall carries once it is built: its stickers and the crew of auto cleaners that
 * works on it. Tests shape the definition or the stat levels, let Reset or a direct call on the
 * core act on them, and read the result back from the scene objects. The sticker tests lean on the
 * generator in core->random, whose state can be saved and replayed, so that even random placement
 * is compared exactly. The crew tests compare identities to tell a cleaner resized in place from
 * one created anew.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests/flow/FlowFixture.h"
#include "toolkit/core/RandomExtensions.h"
#include "toolkit/core/RandomPoolUtils.h"

using Engine::Vec3;
using Kesta::Toolkit::RandomExtensions;
using Kesta::Toolkit::RandomPoolUtils;

namespace {

class SectionContentTest : public FlowFixture {
 protected:
  std::vector<Sticker*> StickersOn(const CleanableSurface& section) const {
    return section.gameObject().GetComponentsInChildren<Sticker>();
  }
  // Hands out bare pointers so that two crews can be compared by identity. They do not keep a
  // cleaner alive, so after a change of count compare them but do not follow them.
  std::vector<AutoCleaner*> Crew() const {
    std::vector<AutoCleaner*> crew;
    for (const auto& cleaner : core->autoCleaners) crew.push_back(cleaner.Get());
    return crew;
  }
};

}  // namespace

TEST_F(SectionContentTest, NoStickerCountDrawsNothing) {
  def->stickersCount = {{0, 1}};
  Reset();
  for (CleanableSurface* section : Sections()) EXPECT_TRUE(StickersOn(*section).empty());
  // Saved after Reset, so that InitStickers alone lies between the two snapshots. A single draw
  // for an empty request would shift whatever the generator yields afterwards.
  const std::vector<uint8_t> before = core->random->SaveState();
  core->InitStickers(0, *paris, *core->currentSurface);
  EXPECT_EQ(core->random->SaveState(), before);
}

TEST_F(SectionContentTest, RarityIsDrawnAmongWhatTheSurfaceOffers) {
  auto rareOnly = MakeSurfaceDef("rare", {Rarity::RARE, Rarity::RARE});
  // COMMON holds 70 of the 100 weight, but the surface offers RARE only. A draw that ignored the
  // offer would miss in about 7 of 10 tries, so 50 hits in a row show that the pool is narrowed
  // first.
  def->rarity = {{Rarity::COMMON, 70}, {Rarity::RARE, 30}};
  Reset();
  for (int i = 0; i < 50; ++i) EXPECT_EQ(core->DrawSticker(*rareOnly)->rarity, Rarity::RARE);
  // Nothing drawable falls back on COMMON, which this surface lacks.
  def->rarity = {{Rarity::LEGENDARY, 0}};
  EXPECT_EQ(core->DrawSticker(*rareOnly), nullptr);
}

TEST_F(SectionContentTest, SurfaceWithoutStickersGetsNone) {
  // Reset leaves the wall empty, so a sticker found below could come only from the request for
  // three.
  def->stickersCount = {{0, 1}};
  Reset();
  core->InitStickers(3, *MakeSurfaceDef("bare", {}), *core->currentSurface);
  EXPECT_TRUE(StickersOn(*core->currentSurface).empty());
}

TEST_F(SectionContentTest, StickersKeepTwoRadiiApart) {
  def->stickersCount = {{6, 1}};
  core->forcedSurface = MakeSurfaceDef("wide", {Rarity::COMMON}, 1000, 1000);
  Reset();
  const std::vector<Sticker*> stickers = StickersOn(*core->currentSurface);
  // Checked first, because with fewer stickers the pair loop would pass with less to compare; six
  // give 15 pairs.
  ASSERT_EQ(stickers.size(), 6u);
  // A radius of 10 pixels at 100 pixels per world unit: 2 * 10 / 100 = 0.2 units between centres.
  const float minDistance = 2.0f * 10 / 100;
  for (size_t i = 0; i < stickers.size(); ++i) {
    for (size_t j = i + 1; j < stickers.size(); ++j) {
      EXPECT_GE(Vec3::Distance(stickers[i]->transform().position(), stickers[j]->transform().position()), minDistance - 1e-5f);
    }
  }
}

// Too small for two stickers: the second one takes the last of its 300 rejected spots.
TEST_F(SectionContentTest, CrowdedSurfaceFallsBackOnTheLastAttempt) {
  def->stickersCount = {{0, 1}};
  auto tiny = MakeSurfaceDef("tiny", {Rarity::COMMON}, 10, 10);
  core->forcedSurface = tiny;
  Reset();
  CleanableSurface& section = *core->currentSurface;
  // The replica starts from the same state as the core's generator and must repeat its calls in
  // the same order: one rarity draw per sticker, then x before y for each attempt. One call too
  // many or too few makes the final state comparison fail.
  std::optional<Engine::Prng> replica = Engine::Prng::FromState(core->random->SaveState());
  ASSERT_TRUE(replica);
  int px = 0, py = 0;
  for (int sticker = 0; sticker < 2; ++sticker) {
    RandomPoolUtils::DrawElementFromPool(*replica, def->rarity);
    // The first sticker has no neighbour and takes its first spot. On a wall of 10 by 10 pixels
    // two spots are at most about 14 pixels apart, under the 20 required, so the second uses up
    // all 300 attempts and px, py end on the last one.
    for (int attempt = 0; attempt < (sticker == 0 ? 1 : 300); ++attempt) {
      px = RandomExtensions::MinMax(*replica, 10, 0);
      py = RandomExtensions::MinMax(*replica, 10, 0);
    }
  }
  core->InitStickers(2, *tiny, section);
  const std::vector<Sticker*> stickers = StickersOn(section);
  ASSERT_EQ(stickers.size(), 2u);
  EXPECT_EQ(stickers[1]->transform().position(), Vec3(section.PixelToWorldPos(px, py), 0));
  EXPECT_EQ(core->random->SaveState(), replica->SaveState());
}

TEST_F(SectionContentTest, EveryFoundStickerIsAnnouncedOnce) {
  def->stickersCount = {{2, 1}};
  Reset();
  std::vector<Sticker*> found;
  core->onStickerCleaned.AddListener([&](Sticker& s) { found.push_back(&s); });
  // Collected before the press, because cleaning makes another wall the current one.
  const std::vector<Sticker*> placed = StickersOn(*core->currentSurface);
  PressOnCurrentWall();
  for (int i = 0; i < 5; ++i) Release();
  // The sets show that the right stickers were announced, the size that none came twice: a repeat
  // would vanish in a set.
  EXPECT_EQ(std::set<Sticker*>(found.begin(), found.end()), std::set<Sticker*>(placed.begin(), placed.end()));
  EXPECT_EQ(found.size(), 2u);
}

TEST_F(SectionContentTest, UpgradesResizeInPlaceAndRecreateOnlyOnACountChange) {
  Reset(0, 0, true);
  EXPECT_EQ(core->handCleaner->Width(), 400);
  EXPECT_TRUE(core->autoCleaners.empty());
  SetStatLevel(SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL, 1);
  core->UpdateUpgrades(*levels, true);
  const std::vector<AutoCleaner*> crew = Crew();
  ASSERT_EQ(crew.size(), 2u);
  for (AutoCleaner* cleaner : crew) {
    EXPECT_TRUE(cleaner->IsCleaning);
    EXPECT_EQ(cleaner->transform().parent(), core->instanceCont.Get());
    EXPECT_EQ(cleaner->Width(), 20);
    EXPECT_EQ(cleaner->maxSpeed, 2);
  }

  SetStatLevel(SavedDataTUType::AUTO_CLEAN_SPEED_LEVEL, 1);
  SetStatLevel(SavedDataTUType::AUTO_CLEAN_SIZE_LEVEL, 1);
  core->UpdateUpgrades(*levels, true);
  // Speed and size change on the living cleaners: the same pointers, now with speed 3 instead of 2
  // and size 30 instead of 20.
  EXPECT_EQ(Crew(), crew);
  EXPECT_EQ(crew[0]->maxSpeed, 3);
  EXPECT_EQ(crew[1]->Height(), 30);

  // Listens from here on, so it covers both the recreation and the removal of the crew.
  Engine::LogCapture log;
  // Going from two cleaners to three replaces the whole crew rather than adding one, so no old
  // pointer may turn up in the new list.
  SetStatLevel(SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL, 2);
  core->UpdateUpgrades(*levels, true);
  runner.Frame(0.016f);
  ASSERT_EQ(core->autoCleaners.size(), 3u);
  for (const auto& cleaner : core->autoCleaners) EXPECT_TRUE(cleaner->IsCleaning);
  const std::vector<AutoCleaner*> recreated = Crew();
  for (AutoCleaner* old : crew) EXPECT_EQ(std::count(recreated.begin(), recreated.end(), old), 0);

  core->UpdateUpgrades(*levels, false);
  runner.Frame(0.016f);
  EXPECT_TRUE(core->autoCleaners.empty());
  EXPECT_TRUE(core->instanceCont->gameObject().GetComponentsInChildren<AutoCleaner>(true).empty());
  // Their pooled visuals and sprays went back to the pools rather than being destroyed.
  EXPECT_EQ(log.Messages(Engine::LogLevel::Warning), std::vector<std::string>{});
}

TEST_F(SectionContentTest, CrewStopsDuringTheMoveAndRestartsOnTheNewSection) {
  SetStatLevel(SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL, 1);
  Reset(0, 0, true);
  ASSERT_EQ(core->autoCleaners.size(), 2u);
  // A quarter second cleans the wall and covers half of the move, so the crew is seen standing
  // still; the Release of the same length ends the move.
  PressOnCurrentWall(0.25f);
  for (const auto& cleaner : core->autoCleaners) EXPECT_FALSE(cleaner->IsCleaning);
  EXPECT_FALSE(core->handCleaner->IsCleaning);
  Release(0.25f);
  for (const auto& cleaner : core->autoCleaners) EXPECT_TRUE(cleaner->IsCleaning);
}

TEST_F(SectionContentTest, FractionalStatValuesAreTruncatedTowardZero) {
  // Rounding would give 401, 21 and 3; the expected 400, 20 and 2 come from dropping the fraction.
  def->handCleanSizeLevels.levels[0].value = 400.9f;
  def->autoCleanSizeLevels.levels[0].value = 20.9f;
  def->autoCleanSpeedLevels.levels[0].value = 2.5f;
  // Entry 1, because the count level set below is 1; size and speed are read from entry 0.
  def->autoCleanCountLevels.levels[1].value = 2.9f;
  SetStatLevel(SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL, 1);
  Reset(0, 0, true);
  EXPECT_EQ(core->handCleaner->Width(), 400);
  EXPECT_EQ(core->handCleaner->Height(), 400);
  ASSERT_EQ(core->autoCleaners.size(), 2u);
  for (const auto& cleaner : core->autoCleaners) {
    EXPECT_EQ(cleaner->Width(), 20);
    EXPECT_EQ(cleaner->Height(), 20);
    // Speed stays a float.
    EXPECT_EQ(cleaner->maxSpeed, 2.5f);
  }
}

TEST_F(SectionContentTest, SwitchingTheCrewBackOnCreatesItAnewOnTheCurrentSection) {
  SetStatLevel(SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL, 1);
  Reset(0, 0, true);
  std::vector<int> first;
  // Ids are kept instead of pointers: the first crew is gone when the second is built, and a new
  // object may land at an old address.
  for (AutoCleaner* cleaner : Crew()) first.push_back(cleaner->gameObject().GetInstanceID());
  ASSERT_EQ(first.size(), 2u);
  core->UpdateUpgrades(*levels, false);
  EXPECT_TRUE(core->autoCleaners.empty());

  // Move on to the next wall, so that the current section is not the one the first crew had.
  PressOnCurrentWall(0.25f);
  Release(0.25f);
  ASSERT_FALSE(core->inTransition);
  core->UpdateUpgrades(*levels, true);
  runner.Frame(0.016f);
  const std::vector<AutoCleaner*> second = Crew();
  ASSERT_EQ(second.size(), 2u);
  const float wallX = core->currentSurface->transform().position().x;
  for (AutoCleaner* cleaner : second) {
    EXPECT_EQ(std::count(first.begin(), first.end(), cleaner->gameObject().GetInstanceID()), 0);
    EXPECT_TRUE(cleaner->IsCleaning);
    // The wall is one world unit wide.
    EXPECT_NEAR(cleaner->transform().position().x, wallX, 0.5f + 1e-4f);
  }
}
