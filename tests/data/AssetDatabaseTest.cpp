/*
 * Checks how the asset database loads game definitions, the definitions and pictures they refer
 * to, and the errors it logs for bad input. Each test works on its own copy of the fixture assets,
 * edits files there and reopens the database so that nothing loaded earlier hides the edit. The
 * refusal tests share one helper that applies a table of single edits, loads the game definition
 * and compares the logged error. Other tests cover templates of successive scenes, capping of a
 * level count, name clashes and nine-slice edges.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/definitions/CoreGameDef.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "support/ScratchRuntime.h"

namespace {

// One edit of a fixture file and the start of the error it must bring.
struct BrokenFile {
  const char* file;
  // Must occur in the file word for word; only its first occurrence is replaced.
  const char* from;
  const char* to;
  // Compared as a prefix, so a message may go on with details that the case does not spell out.
  std::string error;
};

// The originals in the source tree are only copied from; edits go to the scratch copy.
const std::filesystem::path fixtures = std::filesystem::path(SPOTLESS_SOURCE_DIR) / "tests" / "data" / "fixtures" / "assets";

// A writable copy of the fixture assets with the background template registered.
struct AssetsFixture : ::testing::Test {
  // Declared first because the members below are initialised from its runtime and path.
  ScratchRuntime folder;
  Engine::Scene scene{folder.runtime};
  Engine::AssetDatabase& assets = folder.runtime.assets();
  Engine::GameObject& background = scene.CreateTemplate("bg_town");
  std::filesystem::path root = folder.Path() / "assets";

  AssetsFixture() {
    std::filesystem::copy(fixtures, root, std::filesystem::copy_options::recursive);
    Reopen();
  }
  // Forgets what was loaded, as a new run would.
  void Reopen() {
    assets.SetRoot(root.string());
    // The surface fixture names this template, so a load without it would be refused for a reason
    // the test is not about.
    assets.RegisterTemplate("bg_town", background);
  }

  void Write(const std::string& relative, const std::string& text) { Engine::Files::WriteAllText((root / relative).string(), text); }

  // The one error logged while loading the game definition (empty when it loads).
  std::string LoadError() {
    // Has to exist before the load, or the error would not be captured.
    Engine::LogCapture log;
    const auto def = assets.Load<CoreGameDef>("fixture_game");
    const std::vector<std::string> errors = log.Messages(Engine::LogLevel::Error);
    // A null definition must come with exactly one error, and one error must mean a null
    // definition. This catches a refusal that is silent or reported twice.
    EXPECT_EQ(def == nullptr, errors.size() == 1);
    return errors.empty() ? "" : errors[0];
  }

  // Each edit alone, on a fresh load, then undone.
  template <size_t N>
  void ExpectRefusals(const BrokenFile (&cases)[N]) {
    for (const BrokenFile& c : cases) {
      // Kept in memory to restore the file after the case, so edits do not pile up.
      const std::string original = Engine::Files::ReadAllText((root / c.file).string());
      std::string broken = original;
      // Stops the helper when a fixture no longer holds the text to edit. Without it, replace
      // would be given npos as its position and throw.
      ASSERT_NE(broken.find(c.from), std::string::npos) << c.from;
      broken.replace(broken.find(c.from), std::string(c.from).size(), c.to);
      Write(c.file, broken);
      // Without reopening, the load could answer from what an earlier case had loaded.
      Reopen();
      const std::string error = LoadError();
      // Searching backwards from position 0 can only match at the start, so this tests for a
      // prefix.
      EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
      // Only the file is restored here. The database still has the broken state until it is next
      // reopened.
      Write(c.file, original);
    }
  }
};

}  // namespace

TEST_F(AssetsFixture, LoadsDefinitionsWithTheirReferences) {
  const auto def = assets.Load<CoreGameDef>("fixture_game");
  ASSERT_NE(def, nullptr);
  EXPECT_FLOAT_EQ(def->fullCleanPercent, 0.98f);
  EXPECT_EQ(def->stickersCount[1].weight, 1);  // a pool entry without weight keeps 1
  EXPECT_EQ(def->autoCleanCountLevels.maxLevel, 5);
  EXPECT_EQ(def->handCleanSizeLevels.maxLevel, -1);
  // The listed costs are 10, 25 and 50, so index 3 is one past the end: the last cost plus the
  // increment of 40 gives 90.
  EXPECT_EQ(def->GetLevelCost(SavedDataTUType::HAND_CLEAN_SIZE_LEVEL, 3).count, 90);
  // Compares addresses: the lookup returns the member itself and not a copy.
  EXPECT_EQ(def->GetLevelsDef(SavedDataTUType::IDLE_LEVEL), &def->idleLevels);
  EXPECT_EQ(def->possibleFreeUpgrades, std::vector<SavedDataTUType>{SavedDataTUType::HAND_CLEAN_SIZE_LEVEL});

  const auto surface = assets.Load<SurfaceDef>("surface_town");
  EXPECT_EQ(def->levels[0].newSurfaces[0], surface);  // one object per name
  EXPECT_EQ(surface->GetName(), "Town");
  EXPECT_EQ(surface->bgPrefab.Get(), &background);
  EXPECT_EQ(surface->dirtSprite->texture()->width(), 4);
  // The picture is 6 pixels high, so a height of 0.06 means 100 pixels to one world unit.
  EXPECT_EQ(surface->dirtSprite->WorldSize().y, 0.06f);
  EXPECT_EQ(surface->dirtSprite->texture()->data()[0], 90);
  ASSERT_EQ(surface->stickers.size(), 2u);
  EXPECT_EQ(surface->stickers[0]->rarity, Rarity::EPIC);
  // Two definitions sharing a picture are one sticker.
  EXPECT_EQ(surface->stickers[0]->ID(), "sticker_star");
  EXPECT_EQ(surface->stickers[1]->ID(), surface->stickers[0]->ID());
  // Loading the same picture by name gives the very sprite the definition holds, not an equal
  // second one.
  EXPECT_EQ(surface->stickers[0]->sprite, assets.LoadSprite("sticker_star"));
}

// A scene assembled after another registers its own templates: the definitions it loads name them,
// not the first scene's (gone), while a scene keeps one definition per name.
TEST_F(AssetsFixture, ASceneAssembledAgainGetsDefinitionsNamingItsOwnTemplates) {
  // Declared outside the block so that the definition outlives the scene whose template it names.
  std::shared_ptr<const SurfaceDef> first;
  {
    Engine::Scene earlier{folder.runtime};
    // Replaces the template registered under this name by the fixture, so the load below must pick
    // up the one of this scene.
    assets.RegisterTemplate("bg_town", earlier.CreateTemplate("bg_town"));
    first = assets.Load<CoreGameDef>("fixture_game")->levels[0].newSurfaces[0];
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->bgPrefab);
  }
  // The definition is still alive through its shared pointer, while its reference to the destroyed
  // template reads as empty.
  EXPECT_FALSE(first->bgPrefab) << "gone with its scene";
  // Loaded before the registration below, to see whether an earlier definition survives it.
  const auto star = assets.Load<StickerDefScript>("sticker_star");
  assets.RegisterTemplate("bg_town", background);
  const auto again = assets.Load<SurfaceDef>("surface_town");
  ASSERT_NE(again, nullptr);
  // The new definition names the template registered last, although one of the same name was
  // loaded before.
  EXPECT_EQ(again->bgPrefab.Get(), &background);
  EXPECT_EQ(assets.Load<SurfaceDef>("surface_town"), again);
  EXPECT_EQ(again->stickers[0], star) << "what this scene loaded before registering stays";
}

TEST_F(AssetsFixture, RefusesBrokenDefinitionsNamingFileAndField) {
  // Full paths, because an error begins with the file at fault. For a broken surface that is the
  // surface's file, although the load began at the game definition.
  const std::string game = (root / "definitions/fixture_game.json").string();
  const std::string surface = (root / "definitions/surface_town.json").string();
  // The edits cover empty lists, names that lead nowhere, a wrong type, a cycle and broken syntax.
  // In the cycle, the surface lists as a sticker the game definition that is still being loaded.
  const BrokenFile cases[] = {
      {"definitions/fixture_game.json", R"("rarity": [{"element": 0, "weight": 60}, {"element": 3, "weight": 5}])",
       R"("rarity": [])", game + ": field 'rarity': must hold at least one entry"},
      {"definitions/fixture_game.json", R"("costs": [80])", R"("costs": [])",
       game + ": field 'autoCleanCountLevels.costs': must hold at least one entry"},
      {"definitions/fixture_game.json", R"("newSurfaces": ["surface_town"])", R"("newSurfaces": [])",
       game + ": field 'levels[0].newSurfaces': must unlock at least one surface"},
      {"definitions/fixture_game.json", R"("newSurfaces": ["surface_town"])", R"("newSurfaces": ["surface_lisbon"])",
       game + ": field 'levels[0].newSurfaces[0]': no definition named 'surface_lisbon' in " + root.string() +
           "/definitions"},
      {"definitions/fixture_game.json", R"("sectionCount": 4)", R"("sectionCount": "four")",
       game + ": field 'levels[1].sectionCount': expected an integer"},
      {"definitions/surface_town.json", R"("star_twin")", R"("sticker_moon")",
       surface + ": field 'stickers[1]': no definition named 'sticker_moon'"},
      {"definitions/surface_town.json", R"("town_dirt")", R"("town_mud")",
       surface + ": field 'dirtSprite': no picture named 'town_mud'"},
      {"definitions/surface_town.json", R"("bg_town")", R"("bg_city")", surface + ": field 'bgPrefab': no template named 'bg_city'"},
      {"definitions/surface_town.json", R"("star_twin")", R"("fixture_game")",
       surface + ": field 'stickers[1]': 'fixture_game' refers back to itself"},
      {"definitions/surface_town.json", R"("title": "Town",)", R"("title": "Town")", surface + ": invalid JSON"},
  };
  ExpectRefusals(cases);
}

// Values that would soft-lock, trivialise or break the game are refused at load, one message
// naming the file and the field.
TEST_F(AssetsFixture, RefusesValuesOutOfRangeNamingFileAndField) {
  // The sticker is reached through two steps, from game to surface to sticker, and its error must
  // still name its own file.
  const std::string game = (root / "definitions/fixture_game.json").string();
  const std::string surface = (root / "definitions/surface_town.json").string();
  const std::string sticker = (root / "definitions/stickers/sticker_star.json").string();
  // A picture whose header claims 5000 x 5000: refused before any pixel is decoded.
  const unsigned char hugeHeader[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                      0, 0, 0x13, 0x88, 0, 0, 0x13, 0x88, 8, 6, 0, 0, 0, 0, 0, 0, 0};
  // The length is passed because the bytes contain zeros, at which a C string would end.
  Write("pictures/huge.png", std::string(reinterpret_cast<const char*>(hugeHeader), sizeof hugeHeader));
  const std::string notNegative = "must not be negative";
  // Bounds are tried from both sides where there are two: a full clean percentage of 0 and one of
  // 1.5 are both refused. The picture cases also cover a size that does not match its partner and
  // a name that tries to leave the pictures folder.
  const BrokenFile cases[] = {
      {"definitions/fixture_game.json", R"("fullCleanPercent": 0.98)", R"("fullCleanPercent": 0)",
       game + ": field 'fullCleanPercent': must be above 0 and at most 1"},
      {"definitions/fixture_game.json", R"("fullCleanPercent": 0.98)", R"("fullCleanPercent": 1.5)",
       game + ": field 'fullCleanPercent': must be above 0 and at most 1"},
      {"definitions/fixture_game.json", R"("sectionCount": 4)", R"("sectionCount": 0)",
       game + ": field 'levels[1].sectionCount': must be above 0"},
      {"definitions/fixture_game.json", R"("postLevelSectionInc": 1)", R"("postLevelSectionInc": -1)",
       game + ": field 'postLevelSectionInc': " + notNegative},
      {"definitions/fixture_game.json", R"("costs": [10, 25, 50])", R"("costs": [10, -25, 50])",
       game + ": field 'handCleanSizeLevels.costs[1]': " + notNegative},
      {"definitions/fixture_game.json", R"("postCostInc": 40)", R"("postCostInc": -40)",
       game + ": field 'handCleanSizeLevels.postCostInc': " + notNegative},
      {"definitions/fixture_game.json", R"("count": 100)", R"("count": -100)",
       game + ": field 'rewardLevels[0].count': " + notNegative},
      {"definitions/fixture_game.json", R"("postRewardInc": 50)", R"("postRewardInc": -50)",
       game + ": field 'postRewardInc': " + notNegative},
      {"definitions/fixture_game.json", R"("minIdleDurationSeconds": 60)", R"("minIdleDurationSeconds": -60)",
       game + ": field 'minIdleDurationSeconds': " + notNegative},
      {"definitions/fixture_game.json", R"("freeUpgradeMinDelay": 25)", R"("freeUpgradeMinDelay": -1)",
       game + ": field 'freeUpgradeMinDelay': " + notNegative},
      {"definitions/fixture_game.json", R"({"element": 3, "weight": 5})", R"({"element": 9, "weight": 5})",
       game + ": field 'rarity[1].element': must be a known rarity (0 to 3)"},
      {"definitions/surface_town.json", R"("town_dirt")", R"("town_thumb")",
       surface + ": field 'dirtSprite': must be the size of surfaceSprite (4 x 6), not 2 x 2"},
      {"definitions/surface_town.json", R"("town_dirt")", R"("../pictures/town_dirt")",
       surface + ": field 'dirtSprite': '../pictures/town_dirt' is no picture name: it may not hold '/', '\\' or '..'"},
      {"definitions/surface_town.json", R"("town_thumb")", R"("huge")",
       surface + ": field 'thumbSprite': no picture named 'huge'"},
      {"definitions/stickers/sticker_star.json", R"("rarity": 2)", R"("rarity": 7)",
       sticker + ": field 'rarity': must be a known rarity (0 to 3)"},
      {"definitions/stickers/sticker_star.json", R"("rewards": 25)", R"("rewards": -25)",
       sticker + ": field 'rewards': " + notNegative},
  };
  ExpectRefusals(cases);
  // The last case restored its file without loading again, so the database is reopened before the
  // direct check.
  Reopen();
  Engine::LogCapture log;
  EXPECT_EQ(assets.LoadSprite("huge"), nullptr);
  // Through a definition this picture is only reported as not found. Loaded directly, the log
  // gives the real reason, its size against the limit.
  EXPECT_NE(log.Messages(Engine::LogLevel::Error).back().find("5000 x 5000, more than 4096 x 4096"), std::string::npos)
      << log.Messages(Engine::LogLevel::Error).back();
}

// An uncapped cleaner count loads capped, with one warning naming the file and the field.
TEST_F(AssetsFixture, AnUncappedCleanerCountIsCappedWithAWarning) {
  const std::string path = (root / "definitions/fixture_game.json").string();
  std::string text = Engine::Files::ReadAllText(path);
  // Taking out the maxLevel of 5 and adding a postDelta of 1 lets the count grow by one for each
  // level past the list, with no end.
  const std::string capped = R"("levels": [{"value": 0}, {"value": 1}], "maxLevel": 5})";
  ASSERT_NE(text.find(capped), std::string::npos);
  text.replace(text.find(capped), capped.size(), R"("levels": [{"value": 0}, {"value": 1}], "postDelta": 1})");
  Write("definitions/fixture_game.json", text);
  Reopen();
  Engine::LogCapture log;
  const auto def = assets.Load<CoreGameDef>("fixture_game");
  ASSERT_NE(def, nullptr);
  // Level 1 has 1 cleaner and each later level adds one, so level 32 has 1 + 31 = 32, the count
  // named in the warning.
  EXPECT_EQ(def->autoCleanCountLevels.maxLevel, 32);
  // Compares the whole list, so a second warning would fail the test as well.
  EXPECT_EQ(log.Messages(Engine::LogLevel::Warning),
            std::vector<std::string>{path + ": field 'autoCleanCountLevels.maxLevel': no cap would build up to "
                                            "2147483648 auto cleaners; capped at level 32 (32 cleaners)"});
}

TEST_F(AssetsFixture, RefusesAmbiguousAndMistypedNames) {
  // A definition is known by its file name alone, so one in another folder still clashes. The
  // empty object is enough, since the clash is what gets reported.
  Write("definitions/more/surface_town.json", "{}");
  EXPECT_NE(LoadError().find("two definitions are named 'surface_town'"), std::string::npos);

  Reopen();
  std::filesystem::remove(root / "definitions/more/surface_town.json");
  // Loads the sticker under its right kind first, so the request below meets a definition that is
  // known to exist.
  ASSERT_NE(assets.Load<StickerDefScript>("sticker_star"), nullptr);
  Engine::LogCapture log;
  // Asking for the wrong kind gives null and an error, not a pointer cast to a type the object
  // does not have.
  EXPECT_EQ(assets.Load<SurfaceDef>("sticker_star"), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'sticker_star' is a definition of another kind"));
  EXPECT_EQ(assets.LoadSprite("nothing"), nullptr);
  EXPECT_NE(log.Messages(Engine::LogLevel::Error).back().find("No picture named 'nothing'"), std::string::npos);
}

namespace {

TEST_F(AssetsFixture, NineSliceEdgesComeFromTheSlicesFileAndBadOnesAreRefused) {
  // One entry whose edges fit, one whose left and right edges are too wide together, and one that
  // leaves out three of its four edges.
  Write("pictures/slices.json", R"({"town_wall": {"left": 1, "bottom": 2, "right": 1, "top": 3},
                                    "town_dirt": {"left": 3, "bottom": 0, "right": 3, "top": 0},
                                    "town_thumb": {"left": 1}})");
  Reopen();
  Engine::LogCapture log;
  // Goes through all errors captured so far on each call, so it can be asked again after further
  // loads.
  auto logged = [&log](const std::string& part) {
    for (const std::string& error : log.Messages(Engine::LogLevel::Error))
      if (error.find(part) != std::string::npos) return true;
    return false;
  };
  EXPECT_EQ(assets.LoadSprite("town_wall")->border, (Engine::SpriteBorder{1, 2, 1, 3}));
  EXPECT_EQ(assets.LoadSprite("sticker_star")->border, Engine::SpriteBorder{}) << "not listed";
  // Nothing is logged yet although the file already holds two bad entries: an entry is reported
  // when its picture is loaded.
  EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty());
  // The left and right edges of 3 add up to 6 on a width of 4. The picture still loads, only
  // without a border.
  EXPECT_EQ(assets.LoadSprite("town_dirt")->border, Engine::SpriteBorder{}) << "6 px of edges on 4";
  EXPECT_TRUE(logged("slices.json: field 'town_dirt': the edges do not fit inside the 4 x 6 picture"));
  // An entry with missing edges is refused as a whole: the given left edge of 1 is not kept
  // either.
  EXPECT_EQ(assets.LoadSprite("town_thumb")->border, Engine::SpriteBorder{});
  EXPECT_TRUE(logged("slices.json: field 'town_thumb'"));

  // An unclosed list, so the file fails as JSON before any entry can be looked at.
  Write("pictures/slices.json", "[1, 2");
  Reopen();
  EXPECT_NE(assets.LoadSprite("town_wall"), nullptr) << "a broken slices file only loses the slicing";
  EXPECT_TRUE(logged("slices.json: ")) << "named with its problem";
}

}  // namespace
