// The game playing on while its files are edited.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <string>

#include "app/ScreenLayout.h"
#include "game/cleaning/CleanableSurface.h"
#include "game/flow/CoreController.h"
#include "game/meta/SavedDataTUType.h"
#include "game/screens/UIUpgradeButton.h"
#include "platform/core/Animator.h"
#include "platform/core/Image.h"
#include "platform/core/ui/RectTransform.h"
#include "toolkit/localization/LocalizedText.h"
#include "toolkit/localization/TextWrapper.h"
#include "watch/LiveGame.h"

namespace {

const char* const Definition = "definitions/core_game.json";
// The start of the hand size price list, used as text to search for. It has to match the shipped
// definition to the letter, or Edit returns false and the test stops there.
const char* const HandSizeCosts = "\"costs\": [25, 45, 70";

// Searches each root of the scene and returns the first button of this type, or null when there is
// none.
UIUpgradeButton* Button(Engine::Scene& scene, const SavedDataTUType& type) {
  for (const auto& root : scene.roots()) {
    for (UIUpgradeButton* button : root->GetComponentsInChildren<UIUpgradeButton>(true)) {
      if (button->type == type) return button;
    }
  }
  return nullptr;
}

// An empty string stands for a missing button, cost or label, so a wait on a price can poll this
// at any time without checking the links itself.
std::string PriceShown(Engine::Scene& scene) {
  UIUpgradeButton* button = Button(scene, SavedDataTUType::HAND_CLEAN_SIZE_LEVEL);
  return button && button->cost && button->cost->text ? button->cost->text->text() : "";
}

// Counts only reloads that were taken: a file refused as broken adds nothing to the list.
int ReloadsOf(const LiveAssets& live, const std::string& file) {
  return static_cast<int>(std::count_if(live.Reloads().begin(), live.Reloads().end(),
                                        [&](const LiveAssets::Reloaded& reload) { return reload.file == file; }));
}

// Empty both without a banner and with its panel hidden, so an empty result means that no problem
// is on show.
std::string BannerText(const LiveAssets& live) {
  return live.banner && live.banner->problemsPanel->activeSelf() ? live.banner->problemsText->text() : "";
}

}  // namespace

// How soon is bench_watch's to say (the watcher hands a file on 150 ms after its last write).
TEST(LiveGame, APriceSavedOnDiskShowsOnItsButtonWhileTheGamePlays) {
  LiveGame game(true);
  ASSERT_EQ(PriceShown(game.scene), "25");
  ASSERT_TRUE(game.assets.Edit(Definition, HandSizeCosts, "\"costs\": [31, 45, 70"));
  // Gives up after ten seconds without failing, so the check that follows is what decides the
  // test.
  game.PlayUntil([&] { return PriceShown(game.scene) == "31"; });
  EXPECT_EQ(PriceShown(game.scene), "31");
  EXPECT_EQ(game.app->GetLevelCost(*game.app->CurrentLevelsHandler->GetLevel(SavedDataTUType::HAND_CLEAN_SIZE_LEVEL)).count,
            31) << "and it is what the upgrade costs";
}

TEST(LiveGame, AHundredSavesInARowReloadOnceOrTwiceAndTheLastOneStands) {
  LiveGame game(true);
  for (int save = 0; save < 100; ++save) {
    // The number between the first "costs" bracket and its comma is replaced, so 25 becomes 100,
    // then 101, and at the last save 199. The lambda reads the file before Write is entered, which
    // matters because Write removes the old file first.
    game.assets.Write(Definition, [&] {
      std::string text = game.assets.Read(Definition);
      const size_t at = text.find("\"costs\": [");
      const size_t end = text.find(',', at);
      return text.replace(at, end - at, "\"costs\": [" + std::to_string(100 + save));
    }());
    // Far shorter than the watcher's 150 ms of quiet, so the saves run together as one burst.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  game.PlayUntil([&] { return PriceShown(game.scene) == "199"; });
  // A condition that never holds plays the full 600 ms, leaving time for a late second reload to
  // arrive before the reloads are counted.
  game.PlayUntil([] { return false; }, std::chrono::milliseconds(600));
  EXPECT_EQ(PriceShown(game.scene), "199");
  EXPECT_GE(ReloadsOf(*game.live, Definition), 1);
  EXPECT_LE(ReloadsOf(*game.live, Definition), 2);
}

TEST(LiveGame, ABrokenLayoutKeepsTheScreenAndTheBannerSaysWhereUntilItIsMended) {
  LiveGame game;
  Engine::GameObject* interface = game.scene.Find("Interface");
  ASSERT_NE(interface, nullptr);
  Engine::GameObject* hud = ScreenLayout::Find(*interface, "UICoreGame");
  ASSERT_NE(hud, nullptr);
  const size_t objects = game.scene.ObjectCount();
  const std::string original = game.assets.Read("ui/hud.json");
  // Takes the comma after the name away, so the file no longer parses and the reload has to stop
  // before it builds anything.
  ASSERT_TRUE(game.assets.Edit("ui/hud.json", "\"name\": \"Top\",", "\"name\": \"Top\""));

  game.live->Reload("ui/hud.json");
  game.Frames(2);
  EXPECT_EQ(ScreenLayout::Find(*interface, "UICoreGame"), hud);
  EXPECT_EQ(game.scene.ObjectCount(), objects) << "nothing built, nothing taken away";
  const std::string banner = BannerText(*game.live);
  // A search for the text that only accepts position 0, so the banner has to begin with the file's
  // name.
  EXPECT_EQ(banner.rfind("ui/hud.json: invalid JSON at line ", 0), 0u) << banner;
  EXPECT_NE(banner.find(", column "), std::string::npos) << banner;
  EXPECT_EQ(ReloadsOf(*game.live, "ui/hud.json"), 0);

  game.assets.Write("ui/hud.json", original);
  game.live->Reload("ui/hud.json");
  // No frame runs between the reload and this check: the reload itself clears the banner.
  EXPECT_EQ(BannerText(*game.live), "");
  EXPECT_EQ(ReloadsOf(*game.live, "ui/hud.json"), 1);
}

TEST(LiveGame, ALocaleEditResetsEveryLabelShowingIt) {
  LiveGame game;
  game.Frames(2);
  std::vector<TextWrapper*> labels;
  for (const auto& root : game.scene.roots()) {
    for (auto* text : root->GetComponentsInChildren<Kesta::Toolkit::Localization::LocalizedText>(true)) {
      if (text->key == "menu.upgrades" && text->text) labels.push_back(text->text.Get());
    }
  }
  // With an empty list the loops below would pass without checking a single label.
  ASSERT_FALSE(labels.empty());
  // Three edits and one reload: a plain label, a format with a value in it and the album's counter
  // all have to change together.
  ASSERT_TRUE(game.assets.Edit("locales/en.json", "\"menu.upgrades\": \"Upgrades\"", "\"menu.upgrades\": \"Shop\""));
  ASSERT_TRUE(game.assets.Edit("locales/en.json", "\"upgrade.handCleanSize.value\": \"Size {0}\"",
                               "\"upgrade.handCleanSize.value\": \"Width {0}\""));
  ASSERT_TRUE(game.assets.Edit("locales/en.json", "\"{0}% complete\"", "\"{0}% found\""));
  game.live->Reload("locales/en.json");
  for (TextWrapper* label : labels) EXPECT_EQ(label->text(), "Shop");
  // A counter shows its number through the table's format: the new one, though the number is the same.
  Engine::GameObject* completion = ScreenLayout::Find(*game.scene.Find("Interface"), "UICoreGame/AlbumPanel/Content/Completion");
  ASSERT_NE(completion, nullptr);
  EXPECT_NE(completion->GetComponent<TextWrapper>()->text().find("% found"), std::string::npos)
      << completion->GetComponent<TextWrapper>()->text();
  UIUpgradeButton* button = Button(game.scene, SavedDataTUType::HAND_CLEAN_SIZE_LEVEL);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->value->text().rfind("Width ", 0), 0u) << button->value->text();

  // Drops the closing quote, so the table can't be read and the labels must keep the text of the
  // last good one.
  ASSERT_TRUE(game.assets.Edit("locales/en.json", "\"Shop\"", "\"Shop"));
  game.live->Reload("locales/en.json");
  EXPECT_NE(BannerText(*game.live).find("locales/en.json"), std::string::npos);
  for (TextWrapper* label : labels) EXPECT_EQ(label->text(), "Shop") << "the table in play stays";
}

TEST(LiveGame, ADefinitionEditKeepsTheWallAndItsProgressAndClampsSavedLevelsAsAtStart) {
  LiveGame game;
  CoreController& core = *game.app->coreGame;
  CleanableSurface* wall = core.currentSurface.Get();
  ASSERT_NE(wall, nullptr);
  // Washes a patch at the middle of the wall, so there is progress that a rebuilt wall or mask
  // would lose.
  wall->TryCleanPos(wall->transform().position(), 200, 200);
  const float cleaned = wall->CleanRatio();
  ASSERT_GT(cleaned, 0.0f);
  // Level 12 is within the old limit of 16 and above the new one of 8, so the reload has to bring
  // it down to 8.
  game.app->SetLevel(SavedDataTUType::HAND_CLEAN_SIZE_LEVEL, 12);
  game.app->UpdateCurrentLevelsHandler();

  ASSERT_TRUE(game.assets.Edit(Definition, "\"maxLevel\": 16", "\"maxLevel\": 8"));
  // Starts after the level was set, so the warning it finds can only come from the reload or the
  // frames after it.
  Engine::LogCapture log;
  game.live->Reload(Definition);
  game.Frames(2);
  EXPECT_EQ(core.currentSurface.Get(), wall);
  EXPECT_FLOAT_EQ(wall->CleanRatio(), cleaned);
  EXPECT_EQ(game.app->CurrentLevelsHandler->GetLevel(SavedDataTUType::HAND_CLEAN_SIZE_LEVEL)->levelIdx, 8);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Saved HAND_CLEAN_SIZE_LEVEL 12 is out of range (0 to 8); 8 is used"))
      << "the warning of a start";
  // The app and the core controller each hold the definition; both must be moved to the new one,
  // or prices and play would follow different files.
  EXPECT_EQ(game.app->fasterCoredef, core.def);
  EXPECT_EQ(game.app->fasterCoredef->handCleanSizeLevels.maxLevel, 8);
}

TEST(LiveGame, AWallPictureRepaintedKeepsTheWallsMask) {
  LiveGame game;
  CleanableSurface* wall = game.app->coreGame->currentSurface.Get();
  ASSERT_NE(wall, nullptr);
  wall->TryCleanPos(wall->transform().position(), 200, 200);
  const float cleaned = wall->CleanRatio();
  const std::shared_ptr<const SurfaceDef> def = wall->Def();
  const std::string file = "pictures/" + def->dirtSprite->name + ".png";
  // The same picture, another file: the sprite reads it again.
  game.assets.Write(file, Engine::Files::ReadAllText(std::string(SPOTLESS_SOURCE_DIR) + "/assets/" + file));
  // Holding the old texture keeps it alive, so the new one can't be given the same address and
  // pass for it.
  const std::shared_ptr<Engine::Texture2D> before = def->dirtSprite->texture();
  game.live->Reload(file);
  // The picture isn't necessarily ready when Reload returns, so frames are played until no reading
  // is left.
  game.PlayUntil([&] { return !game.live->ReadingPictures(); });
  EXPECT_EQ(ReloadsOf(*game.live, file), 1);
  EXPECT_NE(def->dirtSprite->texture(), before);
  EXPECT_FLOAT_EQ(wall->CleanRatio(), cleaned);
  EXPECT_EQ(wall->Def(), def);
}

TEST(LiveGame, AWallPictureOfAnotherSizeIsTakenAndOnlyTheDirtsRemakesTheMask) {
  struct Case {
    const char* name;
    // A pointer to a member of SurfaceDef, so the same steps can run on either picture of the
    // wall.
    std::shared_ptr<const Engine::Sprite> SurfaceDef::*picture;
    bool remade;
  };
  for (const Case& c : {Case{"its clean picture", &SurfaceDef::surfaceSprite, false},
                        Case{"its dirt picture", &SurfaceDef::dirtSprite, true}}) {
    SCOPED_TRACE(c.name);
    LiveGame game;
    CleanableSurface* wall = game.app->coreGame->currentSurface.Get();
    ASSERT_NE(wall, nullptr);
    wall->TryCleanPos(wall->transform().position(), 200, 200);
    const float cleaned = wall->CleanRatio();
    ASSERT_GT(cleaned, 0);
    const int width = wall->Width(), height = wall->Height();
    // Reads the chosen member of the wall's definition and follows it to the sprite. The reference
    // is kept across the reload: the same sprite has to take the new texture.
    const Engine::Sprite& sprite = *(*wall->Def().*c.picture);
    const std::string file = "pictures/" + sprite.name + ".png";
    // The file is a link to the shipped picture. Without removing it first, the PNG would be
    // written through the link into the source assets.
    std::filesystem::remove(game.assets.Path(file));
    // Half the size each way, four bytes a pixel: a 1024 x 512 wall would give 512 x 256 x 4 =
    // 524288 bytes. Halves are rounded down here and in the checks alike, so an odd size still
    // agrees.
    const std::vector<uint8_t> pixels(static_cast<size_t>(width / 2) * static_cast<size_t>(height / 2) * 4, 200);
    ASSERT_NE(stbi_write_png(game.assets.Path(file).c_str(), width / 2, height / 2, 4, pixels.data(), width / 2 * 4), 0);
    game.live->Reload(file);
    game.PlayUntil([&] { return ReloadsOf(*game.live, file) == 1; });
    ASSERT_EQ(ReloadsOf(*game.live, file), 1) << (game.said.empty() ? "" : game.said.back());
    EXPECT_EQ(sprite.texture()->width(), width / 2);
    EXPECT_FLOAT_EQ(sprite.WorldSize().y, static_cast<float>(sprite.texture()->height()) / sprite.pixelsPerUnit()) << "drawn at its new size";
    // The line must begin with the file and its new size, and also name the wall and tell of the
    // lost progress. For the clean picture no such line may appear, since the mask and the
    // progress stay.
    const bool said = std::any_of(game.said.begin(), game.said.end(), [&](const std::string& line) {
      return line.rfind("watch: " + file + ": now " + std::to_string(width / 2) + " x " + std::to_string(height / 2), 0) == 0 &&
             line.find(wall->name()) != std::string::npos && line.find("their progress reset") != std::string::npos;
    });
    EXPECT_EQ(said, c.remade) << ::testing::PrintToString(game.said);
    EXPECT_EQ(wall->Width(), c.remade ? width / 2 : width);
    EXPECT_EQ(wall->Height(), c.remade ? height / 2 : height);
    EXPECT_FLOAT_EQ(wall->CleanRatio(), c.remade ? 0 : cleaned);
    // A mask made again starts unwashed and must not count as a finished wall.
    EXPECT_FALSE(wall->Cleaned);
    if (c.remade) {
      EXPECT_GT(wall->TryCleanPos(wall->transform().position(), 40, 40), 0) << "the new mask washes";
    }
  }
}

TEST(LiveGame, ReloadsAreListedWithTheirTimeAndTheDebugKeyKeepsTheList) {
  LiveGame game;
  ASSERT_TRUE(game.assets.Edit(Definition, HandSizeCosts, "\"costs\": [27, 45, 70"));
  game.live->Reload(Definition);
  ASSERT_EQ(game.live->Reloads().size(), 1u);
  // A reference into the list, good for the whole test because nothing else is reloaded in it.
  const LiveAssets::Reloaded& reload = game.live->Reloads().front();
  EXPECT_EQ(reload.time.size(), 8u) << reload.time;
  ASSERT_FALSE(game.said.empty());
  EXPECT_NE(game.said.back().find(reload.time + " reloaded definitions/core_game.json"), std::string::npos) << game.said.back();

  ReloadBanner& banner = *game.live->banner;
  EXPECT_TRUE(banner.reloadsPanel->activeSelf());
  // Frames are a sixtieth of a second, so this is the shown time and ten frames more: 5 seconds
  // would be 310 frames.
  game.Frames(static_cast<int>(ReloadBanner::ReloadsShownSeconds * 60) + 10);
  EXPECT_FALSE(banner.reloadsPanel->activeSelf()) << "gone after a moment";
  game.live->ToggleReloadList();
  // The same wait that hid the list before now has to leave it up.
  game.Frames(static_cast<int>(ReloadBanner::ReloadsShownSeconds * 60) + 10);
  EXPECT_TRUE(banner.reloadsPanel->activeSelf()) << "kept while the key says so";
  EXPECT_NE(banner.reloadsText->text().find("reloaded definitions/core_game.json"), std::string::npos);
  game.live->ToggleReloadList();
  EXPECT_FALSE(banner.reloadsPanel->activeSelf());
}

TEST(LiveGame, AFileTheGameReadsOnlyAtStartIsSaidSoAndAnUnknownOneIsLeftAlone) {
  LiveGame game;
  // The scene file is read at the start only, so the reload changes nothing and tells the designer
  // to restart.
  game.live->Reload("scene/cleaning_scene.json");
  ASSERT_FALSE(game.said.empty());
  EXPECT_NE(game.said.back().find("restart the game"), std::string::npos);
  // A definition only a service holds: read, and said to wait for the next start.
  game.assets.Write("definitions/services/rating.json", game.assets.Read("definitions/services/rating.json"));
  game.live->Reload("definitions/services/rating.json");
  EXPECT_NE(game.said.back().find("used from the next start"), std::string::npos) << game.said.back();
  // Counted before the two files that mean nothing to the game, an editor's swap file and a stray
  // note; neither may add a line.
  const size_t lines = game.said.size();
  game.live->Reload("ui/.hud.json.swp");
  game.live->Reload("notes.txt");
  EXPECT_EQ(game.said.size(), lines);
  // The service's definition was read without error, yet it isn't listed, as it is not in play
  // until the next start.
  EXPECT_TRUE(game.live->Reloads().empty());
  EXPECT_TRUE(game.live->Problems().empty());
}

TEST(LiveGame, AnEditedClipReachesEveryAnimatorPlayingItsControllerInTheStateItWasIn) {
  LiveGame game;
  Engine::GameObject* panel = ScreenLayout::Find(*game.scene.Find("Interface"), "UICoreGame/UpgradesPanel");
  ASSERT_NE(panel, nullptr);
  Engine::Animator* animator = panel->GetComponent<Engine::Animator>();
  ASSERT_NE(animator, nullptr);
  animator->SetBool("Open", true);
  // Half a second for the animator to pass into the Open state, so that there is a state and a
  // time to keep.
  game.Frames(30);
  ASSERT_EQ(animator->CurrentStateName(), "Open");
  const auto before = animator->runtimeAnimatorController;
  const float stateTime = animator->CurrentStateTime();

  // Only the clip's file changes. The controller that plays it has to be made again, and the
  // animator handed the new one.
  ASSERT_TRUE(game.assets.Edit("definitions/animations/panel_open.json", "\"value\": 1.02", "\"value\": 1.2"));
  game.live->Reload("definitions/animations/panel_open.json");
  EXPECT_NE(animator->runtimeAnimatorController, before);
  EXPECT_EQ(animator->CurrentStateName(), "Open");
  // Checked before another frame runs, so the time has to be carried over exactly and not merely
  // be close.
  EXPECT_FLOAT_EQ(animator->CurrentStateTime(), stateTime) << "it goes on from where it was";
  // The animator and the asset database have to agree on one controller, so whoever loads it by
  // name later gets the edited clip too.
  EXPECT_EQ(animator->runtimeAnimatorController,
            game.scene.runtime().assets().Load<Engine::AnimatorController>("toggle_panel"));
  // Lets the new controller run: one that had lost the Open flag could leave the state only once
  // frames pass.
  game.Frames(2);
  EXPECT_EQ(animator->CurrentStateName(), "Open") << "the open panel stays open";
  EXPECT_TRUE(panel->activeInHierarchy());
}
