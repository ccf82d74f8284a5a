/*
 * Reloads edited definition files and checks which definitions are replaced, in what order, and
 * that a failed reload replaces none. A test typically loads definitions, changes a file in the
 * fixture's folder and hands that path to ReloadDefinitions, which reports the changes or a
 * problem. Loaded objects are compared by pointer: a replaced definition is a new object, while
 * one not affected stays the same. Loading before the reload matters, since a file that no loaded
 * definition came from is passed over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/definitions/CoreGameDef.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "watch/ReloadFixture.h"

using Engine::AssetDatabase;

namespace {

// Keeps the order of reload.changed, which a test below needs to check that a definition follows
// those it names.
std::vector<std::string> Names(const Engine::DefinitionReload& reload) {
  std::vector<std::string> names;
  for (const Engine::DefinitionChange& change : reload.changed) names.push_back(change.name);
  return names;
}

// Edit, Read and Write take this path as it is, while ReloadDefinitions gets it through Path.
const char* const Game = "definitions/fixture_game.json";

}  // namespace

TEST_F(ReloadFixture, AnEditedPriceReplacesTheDefinitionEveryoneLoadsFromThenOn) {
  const auto before = scene.runtime().assets().Load<CoreGameDef>("fixture_game");
  ASSERT_NE(before, nullptr);
  Edit(Game, "\"costs\": [10, 25, 50]", "\"costs\": [10, 35, 50]");

  const Engine::DefinitionReload reload = scene.runtime().assets().ReloadDefinitions(Path(Game));
  ASSERT_FALSE(reload.problem) << reload.problem->Describe();
  ASSERT_EQ(Names(reload), std::vector<std::string>{"fixture_game"});
  const auto after = reload.changed[0].After<CoreGameDef>();
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(reload.changed[0].Before<CoreGameDef>(), before);
  // Index 1 picks the second cost, the one edited from 25 to 35.
  EXPECT_EQ(after->GetLevelCost(SavedDataTUType::HAND_CLEAN_SIZE_LEVEL, 1).count, 35);
  EXPECT_EQ(before->GetLevelCost(SavedDataTUType::HAND_CLEAN_SIZE_LEVEL, 1).count, 25) << "the old one is left whole";
  EXPECT_EQ(scene.runtime().assets().Load<CoreGameDef>("fixture_game"), after);
  // The surfaces it names were not touched: the same objects, so identities still compare.
  EXPECT_EQ(after->levels[0].newSurfaces[0], before->levels[0].newSurfaces[0]);
}

TEST_F(ReloadFixture, ADefinitionNamedByOthersBringsThemAlongEachAfterWhatItNames) {
  const auto game = scene.runtime().assets().Load<CoreGameDef>("fixture_game");
  const auto twin = scene.runtime().assets().Load<StickerDefScript>("star_twin");
  Edit("definitions/stickers/sticker_star.json", "\"rewards\": 25", "\"rewards\": 9");

  const Engine::DefinitionReload reload = scene.runtime().assets().ReloadDefinitions(Path("definitions/stickers/sticker_star.json"));
  ASSERT_FALSE(reload.problem) << reload.problem->Describe();
  // fixture_game names surface_town, which names sticker_star, so one saved sticker replaces all
  // three, each listed after the one it points to.
  EXPECT_EQ(Names(reload), (std::vector<std::string>{"sticker_star", "surface_town", "fixture_game"}));
  const auto newGame = scene.runtime().assets().Load<CoreGameDef>("fixture_game");
  ASSERT_NE(newGame, game);
  const auto& surface = newGame->levels[0].newSurfaces[0];
  EXPECT_EQ(surface->stickers[0], scene.runtime().assets().Load<StickerDefScript>("sticker_star"));
  EXPECT_EQ(surface->stickers[0]->rewards, 9);
  EXPECT_EQ(surface->stickers[1], twin) << "a definition naming nothing that changed stays the same object";
}

TEST_F(ReloadFixture, ARefusedFileKeepsEveryPreviousVersionAndSaysWhereAndWhy) {
  struct Case {
    const char* name;
    const char* file;
    const char* from;
    const char* to;
    const char* problemFile;  // the file at fault, when not the one saved
    // Compared only when problemFile is null, so the last case's {1, 1} is not checked.
    Engine::TextPosition at;
    // A part of the message is enough, as it is looked up with find.
    const char* reason;
  };
  const Case cases[] = {
      {"broken JSON", Game, "\"postLevelSectionInc\": 1,", "\"postLevelSectionInc\": 1", nullptr, {14, 16},
       "unexpected text in quotes, expected '}' (is a ',' missing?)"},
      {"out of range", Game, "\"sectionCount\": 4", "\"sectionCount\": 0", nullptr, {12, 69}, "must be above 0"},
      {"a wrong kind", Game, "\"postRewardInc\": 50", "\"postRewardInc\": \"fifty\"", nullptr, {15, 3},
       "field 'postRewardInc': expected an integer"},
      {"an unknown name", "definitions/surface_town.json", "\"star_twin\"", "\"star_triplet\"", nullptr, {8, 32},
       "no definition named 'star_triplet'"},
      {"a dependent broken meanwhile", "definitions/stickers/sticker_star.json", "\"rewards\": 25", "\"rewards\": 9",
       Game, {1, 1}, "expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto game = scene.runtime().assets().Load<CoreGameDef>("fixture_game");
    const auto sticker = scene.runtime().assets().Load<StickerDefScript>("sticker_star");
    // Both texts are read before the edit because the cases share one folder; writing them back at
    // the end lets the next case start from good files.
    const std::string original = Read(c.file);
    const std::string originalGame = Read(Game);
    Edit(c.file, c.from, c.to);
    // The sticker edit is valid on its own, but fixture_game has to be rebuilt with it and its
    // file now holds a lone brace. The whole reload is refused, the sticker included.
    if (c.problemFile) Write(c.problemFile, "{");

    const Engine::DefinitionReload reload = scene.runtime().assets().ReloadDefinitions(Path(c.file));
    ASSERT_TRUE(reload.problem);
    EXPECT_TRUE(reload.changed.empty());
    EXPECT_EQ(reload.problem->file, Path(c.problemFile ? c.problemFile : c.file));
    if (!c.problemFile) {
      EXPECT_EQ(reload.problem->at, c.at) << reload.problem->Describe();
    }
    EXPECT_NE(reload.problem->reason.find(c.reason), std::string::npos) << reload.problem->reason;
    EXPECT_EQ(scene.runtime().assets().Load<CoreGameDef>("fixture_game"), game);
    EXPECT_EQ(scene.runtime().assets().Load<StickerDefScript>("sticker_star"), sticker);

    Write(c.file, original);
    Write(Game, originalGame);
  }
}

TEST_F(ReloadFixture, AFileDeletedKeepsItsDefinitionUntilItIsBack) {
  const auto game = scene.runtime().assets().Load<CoreGameDef>("fixture_game");
  const std::string text = Read(Game);
  std::filesystem::remove(Path(Game));
  const Engine::DefinitionReload gone = scene.runtime().assets().ReloadDefinitions(Path(Game));
  ASSERT_TRUE(gone.problem);
  EXPECT_EQ(scene.runtime().assets().Load<CoreGameDef>("fixture_game"), game);

  Write(Game, text);
  // The text equals the one first loaded, yet the definition is listed as changed. The failed
  // reload must not cut the tie between this path and fixture_game, or the returned file would be
  // passed over.
  const Engine::DefinitionReload back = scene.runtime().assets().ReloadDefinitions(Path(Game));
  EXPECT_FALSE(back.problem);
  EXPECT_EQ(Names(back), std::vector<std::string>{"fixture_game"});
}

TEST_F(ReloadFixture, AFileNoLoadedDefinitionCameFromChangesNothing) {
  const auto game = scene.runtime().assets().Load<CoreGameDef>("fixture_game");
  // Nothing has loaded surface_village, so even text that does not parse brings no problem.
  Write("definitions/surface_village.json", "{ not even JSON");
  const Engine::DefinitionReload reload = scene.runtime().assets().ReloadDefinitions(Path("definitions/surface_village.json"));
  EXPECT_TRUE(reload.changed.empty());
  EXPECT_FALSE(reload.problem);
  EXPECT_EQ(scene.runtime().assets().Load<CoreGameDef>("fixture_game"), game);
}

TEST_F(ReloadFixture, ANewDefinitionFileNamedByAnEditIsFound) {
  ASSERT_NE(scene.runtime().assets().Load<CoreGameDef>("fixture_game"), nullptr);
  // The new file has to exist before the reload, which reads it because the edited game names it;
  // its own path is not passed to ReloadDefinitions. Its text is a copy of surface_town, so the
  // file name is what tells the two apart.
  Write("definitions/surface_village.json", Read("definitions/surface_town.json"));
  Edit(Game, "{\"sectionCount\": 4}", "{\"sectionCount\": 4, \"newSurfaces\": [\"surface_village\"]}");
  const Engine::DefinitionReload reload = scene.runtime().assets().ReloadDefinitions(Path(Game));
  ASSERT_FALSE(reload.problem) << reload.problem->Describe();
  const auto game = scene.runtime().assets().Load<CoreGameDef>("fixture_game");
  ASSERT_EQ(game->levels[1].newSurfaces.size(), 1u);
  EXPECT_EQ(game->levels[1].newSurfaces[0], scene.runtime().assets().Load<SurfaceDef>("surface_village"));
}

TEST_F(ReloadFixture, ARangeAdjustmentIsWarnedAgainOnEveryReload) {
  Edit(Game, "\"maxLevel\": 5", "\"maxLevel\": 90, \"postDelta\": 1");
  // The capture starts before the first load, so that load and the reload each add one warning,
  // giving 2.
  Engine::LogCapture log;
  ASSERT_NE(scene.runtime().assets().Load<CoreGameDef>("fixture_game"), nullptr);
  ASSERT_FALSE(scene.runtime().assets().ReloadDefinitions(Path(Game)).problem);
  int warnings = 0;
  for (const std::string& message : log.Messages(Engine::LogLevel::Warning)) {
    // The comparison adds 1 for a message that names the field and 0 otherwise, so other warnings
    // do not disturb the count.
    warnings += message.find("autoCleanCountLevels.maxLevel") != std::string::npos;
  }
  EXPECT_EQ(warnings, 2);
}
