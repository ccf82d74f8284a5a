/*
 * Plays the CoreController through resets, section changes, level changes and the unlock
 * transition. Cleaning the current wall announces it and moves the section index on in the same
 * frame, while the camera slides towards the next wall. When the move ends, the sections are
 * aligned around x = 0 again and onSectionStart fires. The tests pick frame lengths that stop the
 * move part way, then check what has already changed and what waits for its end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/HintLog.h"
#include "platform/core/Log.h"
#include "platform/core/PictureLoader.h"
#include "tests/flow/FlowFixture.h"

using Engine::Vec3;

namespace {

class SectionFlowTest : public FlowFixture {
 protected:
  // Follows the controller's roles, not fixed walls: once a wall is cleaned the roles shift by
  // one, so the first value is then the position of the cleaned wall.
  std::vector<float> SectionXs() const {
    return {core->prevSurface->transform().position().x, core->currentSurface->transform().position().x,
            core->nextSurface->transform().position().x};
  }
  float CameraX() const { return core->camera->transform().position().x; }
};

}  // namespace

TEST_F(SectionFlowTest, ResetBuildsThreeSectionsAroundTheCamera) {
  Reset(2, 5);
  EXPECT_EQ(SectionXs(), (std::vector<float>{-DeltaX, 0, DeltaX}));
  for (CleanableSurface* section : Sections()) EXPECT_EQ(section->transform().position().y, WallY);
  EXPECT_EQ(core->camera->transform().position(), (Vec3{0, 0, -10}));
  EXPECT_EQ(core->CurrentSectionIdx(), 5);
  EXPECT_EQ(core->CurrentLevelIdx(), 2);
  EXPECT_EQ(core->CurrentLevel().sectionCount, 4);
  ASSERT_EQ(core->cleanController->toClean.size(), 1u);
  EXPECT_EQ(core->cleanController->toClean[0].Get(), core->currentSurface.Get());
  EXPECT_EQ(core->CurrentSurfaceDef(), core->currentSurface->Def());
  EXPECT_EQ(Sections().size(), 3u);
  // Level 2 has four sections, 0 to 3, so section 5 lies past its end and its background gets
  // CleanLevel. The reset comes on top because the section is the current one.
  EXPECT_EQ(Triggers(core->currentSurface), (std::vector<std::string>{"CleanLevel", "reset"}));
}

TEST_F(SectionFlowTest, CleanedSectionAnnouncesThenSlidesAndStartsTheNextAtTheEndOfTheMove) {
  Reset(0, 0);
  std::vector<std::string> events;
  core->onSectionCleaned.AddListener([&] { events.push_back("cleaned at " + std::to_string(core->CurrentSectionIdx())); });
  core->onSectionStart.AddListener([&] { events.push_back("start at " + std::to_string(core->CurrentSectionIdx())); });
  // Taken before the press, because the controller's references move on to other walls during it.
  CleanableSurface* cleaned = core->currentSurface.Get();
  CleanableSurface* upcoming = core->nextSurface.Get();

  PressOnCurrentWall(0.25f);
  EXPECT_TRUE(cleaned->Cleaned);
  EXPECT_EQ(events, (std::vector<std::string>{"cleaned at 0"}));
  EXPECT_EQ(core->CurrentSectionIdx(), 1);
  EXPECT_EQ(core->currentSurface.Get(), upcoming);
  EXPECT_EQ(core->cleanController->toClean[0].Get(), upcoming);
  // The fourth wall is the former previous one. It stays until the move ends, next to the cleaned
  // wall, the upcoming one and the one just built after it.
  EXPECT_EQ(Sections().size(), 4u);
  EXPECT_TRUE(core->inTransition);
  // Linear curve at half way: the first frame's delta already counts.
  EXPECT_FLOAT_EQ(CameraX(), DeltaX / 2);
  // The roles have shifted but no wall has moved: the cleaned one is still at 0, and the new one
  // was built at 17, one step beyond the upcoming wall.
  EXPECT_EQ(SectionXs(), (std::vector<float>{0, DeltaX, 2 * DeltaX}));

  Release(0.25f);
  EXPECT_EQ(events, (std::vector<std::string>{"cleaned at 0", "start at 1"}));
  EXPECT_EQ(upcoming->CleanRatio(), 0);
  EXPECT_FALSE(core->inTransition);
  EXPECT_EQ(Sections().size(), 3u);
  // The walls at 0, 8.5 and 17 and the camera at 8.5 all go back by 8.5, so the view stays the
  // same while the current section is at 0 again.
  EXPECT_EQ(SectionXs(), (std::vector<float>{-DeltaX, 0, DeltaX}));
  EXPECT_EQ(CameraX(), 0);
  EXPECT_EQ(core->prevSurface.Get(), cleaned);

  Release();
  PressOnCurrentWall();
  EXPECT_TRUE(upcoming->Cleaned);
}

TEST_F(SectionFlowTest, ZeroTransitionFinishesInTheFrameOfTheChange) {
  // There is no duration to divide the elapsed time by, so the move has to complete at once, with
  // its event, its alignment and the removal of the fourth wall.
  core->transitionDuration = 0;
  Reset(0, 0);
  int starts = 0;
  core->onSectionStart.AddListener([&] { ++starts; });
  PressOnCurrentWall();
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(core->inTransition);
  EXPECT_EQ(Sections().size(), 3u);
  EXPECT_EQ(CameraX(), 0);
}

TEST_F(SectionFlowTest, LastSectionOfTheLevelMarksBackgroundsLevelCleaned) {
  // Section 2 is the last of the three in level 0.
  Reset(0, 2);
  Engine::Ref<CleanableSurface> last = core->currentSurface;
  Engine::Ref<CleanableSurface> following = core->nextSurface;
  EXPECT_EQ(Triggers(following), (std::vector<std::string>{}));
  PressOnCurrentWall();
  EXPECT_EQ(Triggers(last), (std::vector<std::string>{"reset", "CleanLevel", "CleanWall"}));
  // The following background gets both triggers as well, although its own wall has not been washed
  // yet.
  EXPECT_EQ(Triggers(following), (std::vector<std::string>{"CleanLevel", "CleanWall"}));
  // Built with index 4, after the level was complete.
  EXPECT_EQ(Triggers(core->nextSurface), (std::vector<std::string>{"CleanLevel"}));

  // Started one section past the end of the level, both neighbours are built with the level
  // already complete.
  Reset(0, 3);
  EXPECT_EQ(Triggers(core->prevSurface).front(), "CleanLevel");
  EXPECT_EQ(Triggers(core->nextSurface).front(), "CleanLevel");
}

TEST_F(SectionFlowTest, ForcedSurfaceOverridesTheDrawButNotTheStickerCount) {
  def->stickersCount = {{2, 1}};
  def->useDebug = true;
  // The debug entry asks for tokyo with 0 stickers. The forced surface wins over it, and the 2
  // stickers come from stickersCount, not from the entry.
  def->debugSurfaces = {DebugSurfaceDef{tokyo, 0}};
  core->forcedSurface = paris;
  Reset(1, 0);
  for (CleanableSurface* section : Sections()) {
    EXPECT_EQ(section->Def(), paris);
    EXPECT_EQ(section->gameObject().GetComponentsInChildren<Sticker>().size(), 2u);
  }
}

TEST_F(SectionFlowTest, DebugCycleFollowsTheSectionIndex) {
  std::vector<std::shared_ptr<SurfaceDef>> cycle;
  for (int i = 0; i < 4; ++i) cycle.push_back(MakeSurfaceDef("debug" + std::to_string(i), {Rarity::COMMON}));
  def->useDebug = true;
  // The sticker count equals the position in the cycle, so the counts below show that both values
  // come from the same entry.
  for (int i = 0; i < 4; ++i) def->debugSurfaces.push_back(DebugSurfaceDef{cycle[static_cast<size_t>(i)], i});
  Reset(0, 0);
  // The section before 0 has index -1, which wraps round to the last entry of the cycle.
  EXPECT_EQ(core->prevSurface->Def(), cycle[3]);
  EXPECT_EQ(core->currentSurface->Def(), cycle[0]);
  EXPECT_EQ(core->nextSurface->Def(), cycle[1]);
  EXPECT_EQ(core->prevSurface->gameObject().GetComponentsInChildren<Sticker>().size(), 3u);

  Reset(0, 4);
  PressOnCurrentWall();
  EXPECT_EQ(core->CurrentSectionIdx(), 5);
  // The next section is number 6, and 6 modulo 4 is 2.
  EXPECT_EQ(core->nextSurface->Def(), cycle[2]);
  EXPECT_EQ(core->nextSurface->gameObject().GetComponentsInChildren<Sticker>().size(), 2u);
}

TEST_F(SectionFlowTest, ChangeLevelDuringAMoveLeavesTheAlignmentToTheMoveEnd) {
  Reset(0, 2);
  PressOnCurrentWall(0.25f);
  const std::vector<float> during = SectionXs();
  const float cameraDuring = CameraX();
  // The index, the level and the background's reset take effect at once. Aligning the walls here
  // as well would make the camera jump in the middle of its move.
  core->ChangeLevel(1);
  EXPECT_EQ(SectionXs(), during);
  EXPECT_EQ(CameraX(), cameraDuring);
  EXPECT_EQ(core->CurrentSectionIdx(), 0);
  EXPECT_EQ(core->CurrentLevelIdx(), 1);
  EXPECT_EQ(Triggers(core->currentSurface).back(), "reset");
  Release(0.25f);
  EXPECT_EQ(SectionXs(), (std::vector<float>{-DeltaX, 0, DeltaX}));
  // Surfaces of level 1 appear from the next section built.
  PressOnCurrentWall(0.5f);
  // The draw is random among what levels 0 and 1 unlock, so either surface is right.
  const std::vector<std::shared_ptr<const SurfaceDef>> unlocked{paris, tokyo};
  EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), core->nextSurface->Def()), unlocked.end());

  // The 0.5 s press above ran the whole move within its frame, so this change happens at rest,
  // with the sections already aligned.
  core->ChangeLevel(2);
  EXPECT_EQ(SectionXs(), (std::vector<float>{-DeltaX, 0, DeltaX}));
}

TEST_F(SectionFlowTest, ResetDuringAMoveKeepsTheNewSectionsAlive) {
  Reset(0, 0);
  PressOnCurrentWall(0.25f);
  Engine::LogCapture log;
  Reset(0, 1);
  // These two frames add up to 0.5 s, enough for the interrupted move to reach its end if it were
  // still running. It must not give the new sections back to the pool, which Used and the empty
  // warning list would show.
  Release(0.25f);
  Release(0.25f);
  EXPECT_EQ(Sections().size(), 3u);
  for (CleanableSurface* section : Sections()) EXPECT_TRUE(section->gameObject().GetComponent<PooledObject>()->Used());
  EXPECT_EQ(log.Messages(Engine::LogLevel::Warning), std::vector<std::string>{});
}

TEST_F(SectionFlowTest, DebugControlsPlaceThePlayerAroundTheLevelEnd) {
  Reset(0, 0);
  core->SetCanLevelUp();
  // Level 0 has sections 0 to 2, so 4 is past its end, while 2 below is the last one, whose
  // cleaning completes the level.
  EXPECT_EQ(core->CurrentSectionIdx(), 4);
  core->SetCanLevelUpNext();
  EXPECT_EQ(core->CurrentSectionIdx(), 2);
}

TEST_F(SectionFlowTest, SectionDurationRunsOnGameTime) {
  Reset(0, 0);
  runner.Frame(0.5f);
  runner.Frame(0.25f);
  // The sum of the two frame deltas since the Reset, however long the test itself takes to run.
  EXPECT_FLOAT_EQ(core->CurrentSectionDuration(), 0.75f);
}

TEST_F(SectionFlowTest, LevelTransitionReplacesTheSectionsByTheUnlockSurface) {
  Reset(0, 0, true);
  // The count table starts at 0, so without this raise an empty list of auto-cleaners later on
  // would prove nothing.
  SetStatLevel(SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL, 1);
  core->UpdateUpgrades(*levels, true);
  // Half of the move, so the transition below has a running coroutine to stop.
  PressOnCurrentWall(0.25f);
  ASSERT_TRUE(core->sectionTransitionCoroutine.IsRunning());
  int transitionsCleaned = 0;
  int starts = 0;
  core->onTranstionCleaned.AddListener([&] { ++transitionsCleaned; });
  // Added after the press and expected to stay at 0: the stopped move must not start a section
  // under the transition.
  core->onSectionStart.AddListener([&] { ++starts; });

  core->ShowLevelTransition(tokyo);
  EXPECT_FALSE(core->sectionTransitionCoroutine.IsRunning());
  EXPECT_TRUE(core->IsTransition());
  EXPECT_TRUE(Sections().size() == 1u && core->autoCleaners.empty());
  CleanableSurface& transition = *Sections()[0];
  EXPECT_EQ(transition.Def()->surfaceSprite, tokyo->thumbSprite);
  EXPECT_EQ(transition.Width(), 50);
  EXPECT_EQ(transition.transform().position(), (Vec3{0, WallY, 0}));
  EXPECT_EQ(core->CurrentSurfaceDef(), nullptr);
  EXPECT_EQ(core->currentHandCleaner.Get(), core->levelUnlockHandCleaner.Get());
  EXPECT_TRUE(core->levelUnlockHandCleaner->gameObject().activeSelf());
  EXPECT_EQ(core->levelUnlockHandCleaner->Width(), 30);

  // The finger is still down from the first press, so it is lifted before a new press begins on
  // the transition wall.
  Release();
  runner.Frame(0.016f, Engine::PointerSample{true, ScreenPoint(transition.transform().position())});
  // Six columns by five rows, 0.1 units apart: x runs from -0.25 to 0.25 and y from -0.2 to 0.2
  // around the wall's centre. The wall is 0.5 units wide and the brush 0.3, so neighbouring
  // strokes overlap. The loop stops as soon as the wall counts as cleaned.
  for (int i = 0; i < 30 && !transition.Cleaned; ++i) {
    const float x = static_cast<float>(i % 6) * 0.1f - 0.25f;
    const float y = static_cast<float>(i / 6) * 0.1f - 0.2f + WallY;
    runner.Frame(0.016f, Engine::PointerSample{true, ScreenPoint({x, y, 0})});
  }
  EXPECT_TRUE(transition.Cleaned);
  EXPECT_EQ(transitionsCleaned, 1);
  EXPECT_FALSE(core->levelUnlockHandCleaner->gameObject().activeSelf());
  // Twice the length of a move, time enough for a section start that was still pending to show
  // itself.
  Release(1);
  EXPECT_EQ(starts, 0);

  Reset(1, 0);
  EXPECT_FALSE(core->IsTransition());
  EXPECT_EQ(core->currentHandCleaner.Get(), core->handCleaner.Get());
  EXPECT_EQ(Sections().size(), 3u);
}

TEST_F(SectionFlowTest, ResetWithoutADefinitionRefusesWithAMessage) {
  core->def = nullptr;
  // Open before the Reset, which logs the error while it refuses and leaves the scene without
  // sections.
  Engine::LogCapture log;
  Reset(0, 0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "CoreController cannot build sections: no game definition is installed"));
  EXPECT_TRUE(Sections().empty());
}

// A drag that starts beside the wall (at the screen's edge, between two walls) washes as soon as
// the finger comes onto it.
TEST_F(SectionFlowTest, APressOffTheWallWashesOnceTheFingerSlidesOntoIt) {
  Reset(0, 0);
  const Vec3 wall = core->currentSurface->transform().position();
  // The wall reaches 0.5 units from its centre and the next one begins at 8, so 3.5 lies between
  // the two.
  runner.Frame(0.016f, Engine::PointerSample{true, ScreenPoint(wall + Vec3{3.5f, 0, 0})});
  EXPECT_FALSE(core->handCleaner->IsCleaning) << "nothing to wash beside the wall";
  runner.Frame(0.016f, Engine::PointerSample{true, ScreenPoint(wall)});
  EXPECT_EQ(core->CurrentSectionIdx(), 1) << "the big brush washed the whole wall without a new press";
}

// The finger stays down while the camera moves on: it washes the next wall once it is over it,
// and never the wall it has just cleaned.
TEST_F(SectionFlowTest, AFingerHeldThroughTheMoveWashesTheNextWall) {
  Reset(0, 0);
  // A fixed point on the screen: the frames below send no sample, so the finger keeps this place
  // while the camera moves under it.
  const Engine::Vec2 finger = ScreenPoint(core->currentSurface->transform().position());
  runner.Frame(0.016f, Engine::PointerSample{true, finger});
  ASSERT_EQ(core->CurrentSectionIdx(), 1);
  CleanableSurface* next = core->currentSurface.Get();
  // Sixty frames are 0.96 s, well beyond the half-second move. The loop ends at the first washed
  // dirt, before a second wall change can take place.
  for (int frame = 0; frame < 60 && next->CleanRatio() == 0; ++frame) runner.Frame(0.016f);
  EXPECT_GT(next->CleanRatio(), 0) << "the same press washes the wall the camera came to";
  EXPECT_TRUE(core->handCleaner->IsCleaning);
}

TEST_F(SectionFlowTest, CameraMoveClampsTheCurveAndKeepsItsHeightAndDepth) {
  // Runs from -1 to 2.5: below 0 and above 1 for part of the move.
  core->transitionCurve = Engine::AnimationCurve::Linear(0, -1, 1, 2.5f);
  Reset(0, 0);
  // Set after the Reset, which puts the camera back at height 0. The press that follows computes
  // its screen point from the raised camera.
  core->camera->transform().SetPosition({0, 1.5f, -10});
  PressOnCurrentWall(0.125f);
  std::vector<float> xs{CameraX()};
  Release(0.125f);
  xs.push_back(CameraX());
  Release(0.125f);
  xs.push_back(CameraX());
  // The curve's value is -1 + 3.5t. At a quarter of the move it is -0.125 and is held at 0, at
  // half it is 0.75, and at three quarters it is 1.625 and is held at 1.
  const std::vector<float> expected{0, 0.75f * DeltaX, DeltaX};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-4f) << "frame " << i;
  EXPECT_EQ(core->camera->transform().position().y, 1.5f);
  EXPECT_EQ(core->camera->transform().position().z, -10);
  Release(0.125f);
  EXPECT_FALSE(core->inTransition);
  // The alignment takes back only the x of the move, so the height and the depth set above remain.
  EXPECT_EQ(core->camera->transform().position(), (Vec3{0, 1.5f, -10}));
}

namespace {

// Unlike the fixture's Picture, the texture gets a function that yields its pixels when they are
// asked for. The 64 bytes are 4 by 4 pixels of 4 bytes each.
std::shared_ptr<const Engine::Sprite> PictureFromFile(const std::string& name) {
  auto texture = std::make_shared<Engine::Texture2D>(4, 4, Engine::TextureFormat::RGBA32, name,
                                                     [] { return std::vector<uint8_t>(64, 255); });
  return Engine::Sprite::Create(texture, Engine::Rect{0, 0, 4, 4}, Engine::Vec2{0.5f, 0.5f}, 100, name);
}

}  // namespace

// Sections are drawn from the moment they are built, so the surface of the one built next is
// drawn a section early and its pictures hinted at: the loader reads them while the player cleans.
TEST_F(SectionFlowTest, TheNextSectionsSurfaceIsDrawnOneSectionEarlyAndHintedAt) {
  auto log = std::make_shared<HintLog>();
  // Installed before the Reset, so the hint for the first drawn surface is recorded too.
  scene.runtime().SetPictureLoader(log);
  auto rome = MakeSurfaceDef("rome", {});
  auto oslo = MakeSurfaceDef("oslo", {});
  auto lima = MakeSurfaceDef("lima", {});
  for (const auto& surface : {paris, tokyo, rome, oslo, lima}) surface->dirtSprite = PictureFromFile(surface->title);
  def->levels = {LevelDef{3, {paris, tokyo, rome}}, LevelDef{3, {oslo, lima}}, LevelDef{4, {}}};
  // Reads the latest hint first, because cleaning the wall builds that surface and then hints at
  // the one after it. The two frames run the move to its end, and the texture of the new next wall
  // must be the one hinted at before the press. It needs at least one hint, so a Reset has to come
  // first.
  const auto builtNext = [&] {
    const Engine::Texture2D* hinted = log->hinted.back();
    PressOnCurrentWall(0.25f);
    Release(0.5f);
    return core->nextSurface->Def()->dirtSprite->texture().get() == hinted;
  };

  Reset(0, 0);
  // Drawn from the clock, twelve draws missed both new walls about one run in 500.
  core->random = std::make_shared<Engine::Prng>(22);
  for (int section = 0; section < 6; ++section) EXPECT_TRUE(builtNext()) << "section " << section;
  // A new level draws the next surface again, among the surfaces it adds too.
  std::vector<std::shared_ptr<const SurfaceDef>> built;
  // The fresh draw brings a fresh hint, so builtNext compares with the surface drawn for the new
  // level.
  core->ChangeLevel(1);
  for (int section = 0; section < 12; ++section) {
    EXPECT_TRUE(builtNext()) << "section " << section << " of level 1";
    built.push_back(core->nextSurface->Def());
  }
  EXPECT_TRUE(std::find(built.begin(), built.end(), oslo) != built.end() ||
              std::find(built.begin(), built.end(), lima) != built.end());
}

TEST_F(SectionFlowTest, ALevelChangeOnADefinitionThatUnlocksNothingDrawsNothing) {
  Reset(0, 0);
  // The only level adds no surface, so there is nothing to draw from. The change must still go
  // through and leave the three standing walls as they are.
  def->levels = {LevelDef{3, {}}};
  core->ChangeLevel(0);
  EXPECT_EQ(core->CurrentLevelIdx(), 0);
  EXPECT_EQ(Sections().size(), 3u);
}

// The cleaned wall stays in view for its celebration, then the camera moves on as before.
TEST_F(SectionFlowTest, TheCleanedWallIsHeldInViewForItsCelebrationBeforeTheMove) {
  core->celebrationSeconds = 1;
  Reset(0, 0);
  int starts = 0;
  core->onSectionStart.AddListener([&] { ++starts; });
  PressOnCurrentWall(0.1f);
  Release(0.1f);
  ASSERT_EQ(core->CurrentSectionIdx(), 1);
  // The two frames above took 0.2 s and the loop adds eight of 0.1 s, which covers the full second
  // of celebration.
  for (float t = 0.2f; t < 0.95f; t += 0.1f) {
    runner.Frame(0.1f);
    EXPECT_EQ(CameraX(), 0) << "still on the cleaned wall at " << t << " s";
  }
  // The hold belongs to the transition: the flag is set and the index has moved on while the
  // camera still stands at 0.
  EXPECT_TRUE(core->inTransition);
  runner.Frame(0.1f);
  runner.Frame(0.25f);
  EXPECT_GT(CameraX(), 0) << "moving on";
  // At most 0.35 s of the half-second move has run here, so the camera is on its way but has not
  // arrived. The two frames below carry it past the end.
  EXPECT_EQ(starts, 0);
  runner.Frame(0.25f);
  runner.Frame(0.25f);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(core->inTransition);
}
