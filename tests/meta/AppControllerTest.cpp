/*
 * Checks the app controller in a running test app: what it loads and repairs at start, how
 * cleaning, stickers and upgrades change the purse, and what its debug, reset and cohort calls do.
 * Most tests edit the definition or the saved record first, then call StartApp, then act. Results
 * are read in up to four places: the live scene, the record in memory, the saved file and the list
 * of announced events, whose order counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"

using Strings = std::vector<std::string>;

TEST_F(AppFixture, NegativeCurrencyIsRepairedAtStartWithAWarning) {
  Data().inventory.SetCount(SavedDataTUType::CURRENCY, -1);
  Engine::LogCapture log;
  StartApp();
  // The repaired amount is above 2147483647, the largest signed 32 bit number, so the purse has to
  // be 64 bits wide.
  EXPECT_EQ(app->GetCurrencies(), 4294967294LL);
  EXPECT_EQ(log.Messages(Engine::LogLevel::Warning), Strings{"Currency was negative : -1 , fixing to 4294967294"});
  // The repair reaches the file as well, not just the record in memory.
  EXPECT_NE(SavedFile().find("4294967294"), std::string::npos);
}

// Zero is the edge of the repair: it is not negative, so it stays and nothing is logged.
TEST_F(AppFixture, ZeroCurrencyIsLeftAlone) {
  Engine::LogCapture log;
  StartApp();
  EXPECT_EQ(app->GetCurrencies(), 0);
  EXPECT_TRUE(log.Messages(Engine::LogLevel::Warning).empty());
}

TEST_F(AppFixture, FirstFrameResetsTheSceneAtTheSavedLevelAndSection) {
  Data().inventory.SetCount(SavedDataTUType::PLAYER_LEVEL, 1);
  Data().inventory.SetCount(SavedDataTUType::CURRENT_SECTION_IDX, 2);
  Data().inventory.SetCount(SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL, 1);
  StartApp();
  EXPECT_EQ(core->CurrentLevelIdx(), 1);
  EXPECT_EQ(core->CurrentSectionIdx(), 2);
  // The saved level 1 is an index into the crew sizes, which gives two cleaners here, not one.
  EXPECT_EQ(core->autoCleaners.size(), 2u);
  EXPECT_EQ(scene.time().targetFrameRate, 60);
}

// A record edited by hand or written by a broken build: every saved level is brought back into
// range at start, with a warning each, and the record is saved so.
TEST_F(AppFixture, SavedLevelsOutOfRangeAreClampedAtStart) {
  def->autoCleanCountLevels.maxLevel = 2;
  // Level 1 gives 2 cleaners and each later level adds 1, so the capped level 2 gives the 3
  // expected below, and level 1000 would give 2 + 999.
  def->autoCleanCountLevels.postDelta = 1;  // uncapped, level 1000 would be 1001 cleaners
  // Sets the price step behind the uncapped case. Its limit works out to 214748363: ten times that
  // plus 10 is 2147483640, and one more step of 10 would pass 2147483647.
  def->sectionRewardsLevels.postCostInc = 10;
  struct Case {
    const SavedDataTUType& type;
    int64_t saved, kept;
  };
  const Case cases[] = {
      {SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL, 1000, 2},
      {SavedDataTUType::HAND_CLEAN_SIZE_LEVEL, -4, 0},
      // Uncapped: the last level whose price still fits in 32 bits.
      {SavedDataTUType::SECTION_REWARDS_LEVEL, 5000000000LL, (2147483647LL - 10) / 10},
      {SavedDataTUType::PLAYER_LEVEL, 1, 1},
      // Level 1 has 3 sections; index 3 stands for "all cleaned".
      {SavedDataTUType::CURRENT_SECTION_IDX, 50, 3},
  };
  for (const Case& c : cases) Data().inventory.SetCount(c.type, c.saved);
  Engine::LogCapture log;
  StartApp();
  // Reads the record after the start, so this checks what is kept for the next save and not just
  // what the scene uses.
  for (const Case& c : cases) EXPECT_EQ(Count(c.type), c.kept) << c.type.ToString();
  EXPECT_EQ(core->autoCleaners.size(), 3u);
  EXPECT_EQ(core->CurrentSectionIdx(), 3);
  // Five values were saved but only four warnings are due, because player level 1 is in range.
  EXPECT_EQ(log.Messages(Engine::LogLevel::Warning).size(), 4u);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Saved AUTO_CLEAN_COUNT_LEVEL 1000 is out of range (0 to 2); 2 is used"));
  EXPECT_NE(SavedFile().find(R"({"type":112,"id":""})"), std::string::npos);
  EXPECT_EQ(SavedFile().find("1000"), std::string::npos) << SavedFile();
}

// Both negative values go to 0, so the scene starts at the first section of the first level.
TEST_F(AppFixture, NegativeSavedLevelAndSectionStartFromZero) {
  Data().inventory.SetCount(SavedDataTUType::PLAYER_LEVEL, -3);
  Data().inventory.SetCount(SavedDataTUType::CURRENT_SECTION_IDX, -2);
  StartApp();
  EXPECT_EQ(core->CurrentLevelIdx(), 0);
  EXPECT_EQ(core->CurrentSectionIdx(), 0);
}

// An authored reward and the whole amount that has to arrive in the purse for it.
struct RewardCase {
  const char* name;
  float value;
  int64_t paid;
};
// GoogleTest calls this to print a parameter; without it a failure would show the raw bytes of the
// struct.
void PrintTo(const RewardCase& c, std::ostream* out) { *out << c.name; }

class SectionRewards : public AppFixture, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(SectionRewards, AreTruncatedAndAnnounced) {
  // Replaces the whole list of levels, so the first section pays exactly the value under test.
  def->sectionRewardsLevels.levels = {UpgradableFloat(GetParam().value)};
  StartApp();
  CleanSection();
  // The fraction is dropped, not rounded: 12.9 pays 12 and 0.5 pays 0. The index still moves on
  // and the gain is announced even when it is 0.
  EXPECT_EQ(app->GetCurrencies(), GetParam().paid);
  EXPECT_EQ(Count(SavedDataTUType::CURRENT_SECTION_IDX), 1);
  // The section's sticker is cleaned with it and announced after.
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(Strings(events.begin(), events.begin() + 2), (Strings{"currencies", "gain " + std::to_string(GetParam().paid)}));
  EXPECT_NE(SavedFile().find(R"({"type":12,"id":""})"), std::string::npos) << SavedFile();
}

INSTANTIATE_TEST_SUITE_P(Values, SectionRewards, ::testing::Values(RewardCase{"TwelvePointNinePaysTwelve", 12.9f, 12},
                                                           RewardCase{"AHalfPaysNothing", 0.5f, 0}),
                         [](const ::testing::TestParamInfo<RewardCase>& reward) { return std::string(reward.param.name); });

TEST_F(AppFixture, LastSectionLeavesTheIndexAtTheSectionCount) {
  StartApp();
  // The first level has three sections, so the saved index ends at 3, one past the last section at
  // 2.
  for (int i = 0; i < 3; ++i) CleanSection();
  EXPECT_EQ(Count(SavedDataTUType::CURRENT_SECTION_IDX), 3);
  EXPECT_TRUE(app->CanLevelUp());
  // A reset has to accept that index as it is: no wrapping to 0 and no stepping back to the last
  // section.
  app->Reset();
  EXPECT_EQ(core->CurrentSectionIdx(), 3);
}

TEST_F(AppFixture, StickersPayEveryTimeButAreFoundOnce) {
  // The definition is held as const, so the test casts that away to give the sticker a reward of
  // its own.
  std::const_pointer_cast<StickerDefScript>(paris->stickers[0])->rewards = 7;
  // A weight of 0 keeps rare stickers from being drawn, so both walls carry the common one.
  def->rarity = {{Rarity::COMMON, 1}, {Rarity::RARE, 0}};
  // Sections pay nothing here, so the 14 below can only be two stickers at 7 each.
  def->sectionRewardsLevels.levels = {UpgradableFloat(0)};
  StartApp();
  CleanSection();
  CleanSection();
  const std::string id = paris->stickers[0]->ID();
  // The second find pays again but adds no second entry to the list.
  EXPECT_EQ(Data().foundStickers, Strings{id});
  EXPECT_EQ(app->GetCurrencies(), 14);
  EXPECT_EQ(std::count(events.begin(), events.end(), "found " + id), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "gain 7 from sticker"), 2);
}

TEST_F(AppFixture, FirstFindIsSavedAndAnnouncedBeforeThePayment) {
  def->rarity = {{Rarity::COMMON, 1}, {Rarity::RARE, 0}};
  StartApp();
  Sticker* sticker = core->currentSurface->gameObject().GetComponentInChildren<Sticker>(false);
  ASSERT_NE(sticker, nullptr);
  const std::string id = sticker->Def()->ID();
  bool savedWhenAnnounced = false;
  // Looks into the saved file from inside the announcement, so the result shows whether the save
  // came first.
  app->onNewStickerFound.AddListener(
      [&](const StickerDefScript&) { savedWhenAnnounced = SavedFile().find(id) != std::string::npos; });
  // Drops the events of the start, so the list compared below holds just this find.
  events.clear();
  core->onStickerCleaned.Invoke(*sticker);
  EXPECT_TRUE(savedWhenAnnounced);
  const std::string gain = "gain " + std::to_string(sticker->Def()->rewards) + " from sticker";
  EXPECT_EQ(events, (Strings{"found " + id, "currencies", gain}));
  events.clear();
  // The same sticker again: the purse changes and the gain is announced, but there is no "found"
  // event.
  core->onStickerCleaned.Invoke(*sticker);
  EXPECT_EQ(events, (Strings{"currencies", gain}));
}

TEST_F(AppFixture, SurfaceUnlockLevels) {
  StartApp();
  const auto nowhere = MakeSurfaceDef("nowhere", {});
  EXPECT_EQ(app->GetSurfaceUnlockLevel(*paris), 0);
  EXPECT_EQ(app->GetSurfaceUnlockLevel(*tokyo), 1);
  // A surface that no level uses gets 999 and so stays locked.
  EXPECT_EQ(app->GetSurfaceUnlockLevel(*nowhere), 999);
  EXPECT_TRUE(app->IsSurfaceUnlocked(*paris));
  EXPECT_FALSE(app->IsSurfaceUnlocked(*tokyo));
  EXPECT_FALSE(app->IsSurfaceUnlocked(*nowhere));
}

TEST_F(AppFixture, PaidUpgradeSpendsSavesAndAnnounces) {
  Data().inventory.SetCount(SavedDataTUType::CURRENCY, 25);
  StartApp();
  events.clear();
  EXPECT_TRUE(app->Upgrade(SavedDataTUType::IDLE_LEVEL, false));
  // 25 pays for two upgrades at 10 and leaves 15, then 5; the third is refused.
  EXPECT_EQ(app->GetCurrencies(), 15);
  EXPECT_EQ(Count(SavedDataTUType::IDLE_LEVEL), 1);
  // The level handler has to be refreshed along with the saved count, since prices and effects are
  // read from it.
  EXPECT_EQ(app->CurrentLevelsHandler->GetLevel(SavedDataTUType::IDLE_LEVEL)->levelIdx, 1);
  EXPECT_EQ(events, (Strings{"currencies", "upgrades", "stat IDLE_LEVEL"}));
  EXPECT_NE(SavedFile().find("[15,"), std::string::npos);
  EXPECT_TRUE(app->Upgrade(SavedDataTUType::IDLE_LEVEL, false));
  events.clear();
  EXPECT_FALSE(app->Upgrade(SavedDataTUType::IDLE_LEVEL, false));
  EXPECT_EQ(app->GetCurrencies(), 5);
  // A refused upgrade announces nothing, not even a change of currency.
  EXPECT_TRUE(events.empty());
}

TEST_F(AppFixture, UpgradesReachTheCrewAndTheIdleRate) {
  // Level 0 pays 1 per minute and level 1 pays 4, so one upgrade is enough to see the new rate
  // arrive.
  def->idleLevels.levels = {UpgradableFloat(1), UpgradableFloat(4)};
  Data().inventory.SetCount(SavedDataTUType::CURRENCY, 100);
  StartApp();
  EXPECT_EQ(idle->conf->rewardsPerMinute, 1);
  EXPECT_EQ(idle->conf->minIdleDurationSeconds, 60);
  app->Upgrade(SavedDataTUType::IDLE_LEVEL, false);
  EXPECT_EQ(idle->conf->rewardsPerMinute, 4);
  // At level 0 there are no auto cleaners; the first upgrade brings two at once.
  EXPECT_TRUE(core->autoCleaners.empty());
  app->Upgrade(SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL, false);
  EXPECT_EQ(core->autoCleaners.size(), 2u);
  app->SetAutoCleanersOn(false);
  // Switching them off removes the whole crew at once, and the choice is saved.
  EXPECT_TRUE(core->autoCleaners.empty());
  EXPECT_NE(SavedFile().find(R"("autoCleanersEnabled":false)"), std::string::npos);
}

// One upgrade attempt: the cap, the level it starts from, whether it is free, and whether it has
// to succeed.
struct CapCase {
  const char* name;
  int maxLevel;
  int level;
  bool free;
  bool allowed;
};
void PrintTo(const CapCase& c, std::ostream* out) { *out << c.name; }

class UpgradeCaps : public AppFixture, public ::testing::WithParamInterface<CapCase> {};

TEST_P(UpgradeCaps, MaxLevelStopsFreeAndPaidUpgrades) {
  const CapCase& c = GetParam();
  // A cap of 0 or below stands for no cap, so level 50 may still rise. At a cap of 5, level 5 is
  // refused even when the upgrade is free, and level 4 may take the last step.
  def->handCleanSizeLevels.maxLevel = c.maxLevel;
  Data().inventory.SetCount(SavedDataTUType::CURRENCY, 1000);
  Data().inventory.SetCount(SavedDataTUType::HAND_CLEAN_SIZE_LEVEL, c.level);
  StartApp();
  // Asked before the upgrade, which changes the level: going from 4 to 5 reaches the cap, and the
  // answer would then be no.
  EXPECT_EQ(app->CanUpgrade(*app->CurrentLevelsHandler->GetLevel(SavedDataTUType::HAND_CLEAN_SIZE_LEVEL), c.free),
            c.allowed);
  EXPECT_EQ(app->Upgrade(SavedDataTUType::HAND_CLEAN_SIZE_LEVEL, c.free), c.allowed);
}

INSTANTIATE_TEST_SUITE_P(Caps, UpgradeCaps,
                         ::testing::Values(CapCase{"AtTheMaximum", 5, 5, false, false},
                                           CapCase{"FreeAtTheMaximum", 5, 5, true, false},
                                           CapCase{"BelowTheMaximum", 5, 4, false, true},
                                           CapCase{"MaximumZeroIsNone", 0, 50, false, true},
                                           CapCase{"FreeWithoutAMaximum", -1, 50, true, true}),
                         [](const ::testing::TestParamInfo<CapCase>& cap) { return std::string(cap.param.name); });

TEST_F(AppFixture, ZeroCostIsAffordableWithAnEmptyPurse) {
  // A price of 0 is covered by an empty purse, because having exactly the price is enough. The
  // second upgrade still has its price and is refused.
  def->idleLevels.costs = {0};
  StartApp();
  EXPECT_TRUE(app->Upgrade(SavedDataTUType::IDLE_LEVEL, false));
  EXPECT_EQ(app->GetCurrencies(), 0);
  EXPECT_FALSE(app->Upgrade(SavedDataTUType::HAND_CLEAN_SIZE_LEVEL, false));
}

TEST_F(AppFixture, DebugOperations) {
  Data().inventory.SetCount(SavedDataTUType::PLAYER_LEVEL, 1);
  Data().inventory.SetCount(SavedDataTUType::CURRENT_SECTION_IDX, 3);
  StartApp();
  events.clear();
  app->Rich();
  EXPECT_EQ(app->GetCurrencies(), 2147483647);
  app->Poor();
  EXPECT_EQ(app->GetCurrencies(), 0);
  // Raises the level and leaves the section index at 3, so the scene shows level 2 with that same
  // index.
  app->DebugNextLevel();
  EXPECT_EQ(core->CurrentLevelIdx(), 2);
  EXPECT_EQ(core->CurrentSectionIdx(), 3);
  EXPECT_EQ(events, (Strings{"currencies", "currencies", "level"}));
  app->TestIdle();
  // Puts the last collection of idle rewards exactly 24 hours before the fixed clock, counted in
  // ticks.
  EXPECT_EQ(Data().lastIdleGetTime, Now - 24LL * 3600 * Engine::UtcClock::TicksPerSecond);
  app->ShowRewardedAd();
  // A waiting callback shows that the request got all the way to the provider.
  EXPECT_TRUE(provider->pending);
}

TEST_F(AppFixture, ResetDataWipesProgressAndPreferences) {
  Data().inventory.SetCount(SavedDataTUType::PLAYER_LEVEL, 2);
  Data().inventory.SetCount(SavedDataTUType::HAND_CLEAN_SIZE_LEVEL, 3);
  folder.runtime.preferences().SetInt("PellamBrix_Cohort", 2);
  StartApp();
  events.clear();
  app->ResetData();
  // The wipe covers the preferences too, which are stored apart from the saved record.
  EXPECT_FALSE(folder.runtime.preferences().HasKey("PellamBrix_Cohort"));
  EXPECT_EQ(app->GetPlayerLevel(), 0);
  EXPECT_EQ(app->CurrentLevelsHandler->GetLevel(SavedDataTUType::HAND_CLEAN_SIZE_LEVEL)->levelIdx, 0);
  EXPECT_EQ(core->CurrentLevelIdx(), 0);
  EXPECT_FALSE(app->PendingLevelUp);
  // After a wipe the purse, the upgrades and the level are announced again, in this order, and
  // then the exit.
  EXPECT_EQ(events, (Strings{"currencies", "upgrades", "level", "exited"}));
  // The empty list of keys has to be in the file already, or the old progress would return at the
  // next start.
  EXPECT_NE(SavedFile().find(R"("keys":[])"), std::string::npos) << SavedFile();
}

TEST_F(AppFixture, ResetNewLevelStartsAtTheFirstSectionAndKeepsTheSavedIndex) {
  Data().inventory.SetCount(SavedDataTUType::CURRENT_SECTION_IDX, 2);
  StartApp();
  app->ResetNewLevel();
  EXPECT_EQ(core->CurrentSectionIdx(), 0);
  // Starting at section 0 touches only the scene. The record still says 2, and that is where Quit
  // returns to below.
  EXPECT_EQ(Count(SavedDataTUType::CURRENT_SECTION_IDX), 2);
  events.clear();
  app->Quit();
  EXPECT_EQ(core->CurrentSectionIdx(), 2);
  EXPECT_EQ(events, Strings{"exited"});
}

TEST_F(AppFixture, WithoutAnyDefinitionTheControllerSaysWhatIsMissing) {
  // Cleared in both places, the fixture's and the core's, so the controller finds no definition in
  // either.
  def = nullptr;
  core->def = nullptr;
  Engine::LogCapture log;
  StartApp();
  // One more frame, to see that the error is logged once and not repeated frame by frame.
  runner.Frame(0.016f);
  EXPECT_EQ(log.Messages(Engine::LogLevel::Error), Strings{"AppController cannot run the game: no game definition"});
}

TEST_F(AppFixture, ACohortSetOnThisDeviceIsStoredAnnouncedAndReadBack) {
  StartApp();
  // Names outside this list are what the warning below is about.
  app->knownCohorts = {"Auto_Level_Up"};
  int changes = 0;
  app->onCohortChanged.AddListener([&] { ++changes; });
  Engine::LogCapture log;
  app->SetPlayerCohort("Auto_Level_Up");
  EXPECT_EQ(KestaBrix::GetPlayerCohort(folder.runtime.preferences()), std::optional<std::string>("Auto_Level_Up"));
  EXPECT_TRUE(log.Messages(Engine::LogLevel::Warning).empty());

  app->SetPlayerCohort("Nobody_Knows");
  // An unknown name brings a warning, yet it still counts as a change in the total below.
  EXPECT_EQ(log.Messages(Engine::LogLevel::Warning),
            Strings{"Cohort Nobody_Knows is known to no feature of the game: every feature keeps its default"});
  // No value means no cohort: the key is removed, not stored as empty text.
  app->SetPlayerCohort(std::nullopt);
  EXPECT_FALSE(folder.runtime.preferences().HasKey(AppController::PrefsCohort));
  EXPECT_EQ(KestaBrix::GetPlayerCohort(folder.runtime.preferences()), std::nullopt);
  // Clearing again, with no key left, still announces and re-installs the definition.
  core->def = std::make_shared<CoreGameDef>();
  app->SetPlayerCohort(std::nullopt);
  // Four calls were made, and each announced itself: the known name, the unknown one and both
  // clearings.
  EXPECT_EQ(changes, 4);
  // The stray definition put into the core above is gone, so the last call installed the game's
  // own again.
  EXPECT_EQ(core->def, def);
}

// A copy's offers and upgrade levels are its own: changing them leaves the original alone, and
// the authored references come along.
TEST_F(AppFixture, ACopyOwnsItsOffersAndKeepsItsReferences) {
  StartApp();
  app->knownCohorts = {"Auto_Level_Up"};
  // Remembered from the original, to see below that the copy's change did not reach it.
  const double waitStart = app->noUpgradeTime;
  const std::unique_ptr<Engine::Component> clone = app->Clone();
  // Clone returns the base type; the cast is valid because a copy has the type of its original.
  AppController& copy = static_cast<AppController&>(*clone);
  // From here on only the copy is changed: its free offer, its waiting time, its pending level up
  // and its level handler.
  copy.currentFreeUpgrade = SavedDataTUType::IDLE_LEVEL;
  copy.noUpgradeTime = waitStart + 5;
  copy.PendingLevelUp = LevelUp{};
  copy.CurrentLevelsHandler = nullptr;
  EXPECT_TRUE(copy.IsUpgradeFree(SavedDataTUType::IDLE_LEVEL));
  EXPECT_FALSE(app->currentFreeUpgrade);
  EXPECT_EQ(app->noUpgradeTime, waitStart);
  EXPECT_FALSE(app->PendingLevelUp);
  // Dropping the copy's handler must leave the original with its own.
  EXPECT_TRUE(app->CurrentLevelsHandler);
  // References point to the same objects as before; the scene's controllers are not duplicated
  // with the copy.
  EXPECT_TRUE(copy.coreGame == core);
  EXPECT_TRUE(copy.savedDataController == record);
  EXPECT_TRUE(copy.idleController == idle);
  EXPECT_TRUE(copy.socialController == social);
  EXPECT_TRUE(copy.adController == ads);
  EXPECT_EQ(copy.fasterCoredef, def);
  EXPECT_EQ(copy.knownCohorts, Strings{"Auto_Level_Up"});
}
