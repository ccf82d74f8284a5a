// The authored cleaning scene, played headless: ten walls cleaned in a row by pointer drags and
// auto cleaners, with the live sections, the pools and the events checked along the way.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "game/flow/CoreController.h"
#include "game/meta/BuildingSticker.h"
#include "game/meta/SavedDataInventory.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/ads/LocalMediationSdk.h"
#include "support/ScratchRuntime.h"
#include "toolkit/pooling/PoolsManager.h"
#include "toolkit/vibration/VibrationManager.h"

using Engine::Vec3;
using Kesta::Toolkit::Pooling::PooledObject;
using Kesta::Toolkit::Pooling::PoolsManager;

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int Walls = 10;

// Counts the object itself and everything below it, so a lone object has size 1.
size_t TreeSize(const Engine::GameObject& object) {
  size_t size = 1;
  for (const auto& child : object.children()) size += TreeSize(*child);
  return size;
}

// Tests the object itself as well as its descendants, and goes on below a match, so nested matches
// count one by one.
size_t CountNamed(const Engine::GameObject& object, const std::string& prefix) {
  size_t count = object.name.starts_with(prefix) ? 1 : 0;
  for (const auto& child : object.children()) count += CountNamed(*child, prefix);
  return count;
}

// Plays the assembled game scene frame by frame. Frame sends the pointer and checks the number of
// live sections, DragUntilCleaned builds a whole cleaning from such frames, and the counting
// helpers show whether objects pile up.
class TenSectionsTest : public ::testing::Test {
 protected:
  TenSectionsTest() {
    // A process-wide switch, so the destructor turns it on again for the tests that follow.
    Kesta::Toolkit::Vibration::VibrationManager::Enabled = false;
    scene.input().SetScreenSize({1080, 1920});
    // The privacy question was answered in an earlier run, so no dialog covers the wall.
    data.runtime.preferences().SetInt(Engine::LocalMediationSdk::ConsentPreferencesKey,
                                      static_cast<int>(Engine::ConsentStatus::Denied));
    // The screen size and the stored consent have to be in place before the scene is assembled,
    // and one frame runs before the controller is looked up.
    GameScene::Assemble(scene);
    runner.Frame(FrameSeconds);
    core = scene.FindObjectOfType<CoreController>();
  }
  ~TenSectionsTest() override { Kesta::Toolkit::Vibration::VibrationManager::Enabled = true; }

  size_t LiveSections() const {
    return core->instanceCont->gameObject().GetComponentsInChildren<CleanableSurface>(false).size();
  }

  // Objects that are not pool copies (or inside one): the fixed scene and the unpooled crew.
  size_t ObjectsOutsidePools() const {
    size_t inPools = 0;
    // Takes off each pool's copies, free and used alike, at the size of the prefab's whole tree: 4
    // copies of a prefab of 3 objects make 12.
    for (const auto& [id, pool] : PoolsManager::Instance(scene)->pools) {
      inPools += static_cast<size_t>(pool.totalObjectsCount) * TreeSize(pool.prefab->gameObject());
    }
    // Sound players and lit pictures may grow in number during play without belonging to a pool's
    // prefab tree, so they are counted by name and taken off as well.
    size_t soundPlayers = 0;
    // Building stickers give each backdrop copy their lit pictures when it first wakes.
    size_t litPictures = 0;
    for (const auto& root : scene.roots()) {
      if (scene.IsTemplate(*root)) continue;
      soundPlayers += CountNamed(*root, "SFX_");
      litPictures += CountNamed(*root, BuildingSticker::LitChildName);
    }
    return scene.ObjectCount() - soundPlayers - litPictures - inPools;
  }

  // Uses at(), which throws for a prefab that has no pool yet instead of adding an empty one.
  const PoolsManager::Pool& PoolOf(const Engine::Component& prefab) const {
    return PoolsManager::Instance(scene)->pools.at(prefab.gameObject().GetInstanceID());
  }

  // One frame with the pointer where the brush (offset by the cleaner's delta) should work.
  void Frame(bool pressed, Vec3 brush) {
    // The cleaner works at the touch plus its delta, so the delta is taken off to bring the brush
    // to the wanted spot.
    const Vec3 touch = brush - Vec3(core->handCleaner->delta, 0);
    runner.Frame(FrameSeconds, Engine::PointerSample{pressed, Engine::Camera::Main(scene)->WorldToScreenPoint(touch).XY()});
    // During a transition a fourth section lives beside the usual three. A failed ASSERT leaves
    // only this function, which is why callers look at HasFatalFailure after each call.
    ASSERT_EQ(LiveSections(), core->inTransition ? 4u : 3u) << "frame " << scene.time().frameCount;
  }

  // Zigzag lanes over the current wall until it is cleaned.
  void DragUntilCleaned() {
    const int startIdx = core->CurrentSectionIdx();
    const CleanableSurface& wall = *core->currentSurface;
    // Copied, not referenced: the last frame still needs this spot after the controller has moved
    // on to another wall.
    const Vec3 centre = wall.transform().position();
    // Sizes count 100 to a unit, so dividing by 200 gives half of them: a width of 400 becomes 2,
    // plus 0.2 to carry the strokes past both edges.
    const float halfWidth = static_cast<float>(wall.Width()) / 200 + 0.2f;
    const float halfHeight = static_cast<float>(wall.Height()) / 200;
    // For a half height of 2 the lanes lie at -1.65, -0.95, -0.25, 0.45, 1.15 and 1.85. Both loops
    // stop as soon as the section index changes.
    for (float y = -halfHeight + 0.35f; y < halfHeight + 0.4f && core->CurrentSectionIdx() == startIdx; y += 0.7f) {
      // Lanes sit at 0.5, 1.5, 2.5 and so on in units of 0.7, far enough from whole numbers that
      // rounding cannot flip the direction.
      const bool rightward = static_cast<int>((y + halfHeight) / 0.7f) % 2 == 0;
      for (float x = -halfWidth; x <= halfWidth && core->CurrentSectionIdx() == startIdx; x += 0.45f) {
        Frame(true, centre + Vec3{rightward ? x : -x, y, 0});
        if (HasFatalFailure()) return;
      }
    }
    // Lifts the pointer, so the next wall begins with a new press.
    Frame(false, centre);
  }

  // The order matters: the scene is built on the runtime and the runner on the scene, and they are
  // destroyed in reverse.
  ScratchRuntime data;
  Engine::Scene scene{data.runtime};
  Engine::HeadlessRunner runner{scene};
  CoreController* core = nullptr;
};

}  // namespace

TEST_F(TenSectionsTest, CleansTenWallsWithThreeSectionsAliveAndPoolsReused) {
  ASSERT_TRUE(core && core->currentSurface);
  SavedDataInventory inventory;
  inventory.SetCount(SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL, 2);
  LevelsHandler levels(*core->def);
  levels.RefreshAll(*core->def, inventory);
  core->UpdateUpgrades(levels, true);
  ASSERT_EQ(core->autoCleaners.size(), 2u);

  std::vector<int> cleanedAt;
  int starts = 0;
  int stickersOnCleanedWalls = 0;
  std::vector<Sticker*> found;
  std::set<Sticker*> foundThisPlacement;
  // Runs while the cleaned wall is still the current one, so the index is the wall's own and its
  // stickers can still be counted.
  core->onSectionCleaned.AddListener([&] {
    cleanedAt.push_back(core->CurrentSectionIdx());
    stickersOnCleanedWalls += static_cast<int>(core->currentSurface->gameObject().GetComponentsInChildren<Sticker>().size());
  });
  core->onSectionStart.AddListener([&] {
    ++starts;
    // Stickers back in the pool may be placed again and found anew.
    std::erase_if(foundThisPlacement, [](Sticker* s) { return !s->gameObject().GetComponent<PooledObject>()->Used(); });
  });
  core->onStickerCleaned.AddListener([&](Sticker& s) {
    EXPECT_TRUE(foundThisPlacement.insert(&s).second) << "sticker found twice in one placement";
    found.push_back(&s);
  });

  Engine::LogCapture log;
  // Taken after the two auto cleaners exist, so they belong to the baseline that each later wall
  // is compared with.
  const size_t outsidePools = ObjectsOutsidePools();
  for (int wall = 0; wall < Walls; ++wall) {
    DragUntilCleaned();
    if (HasFatalFailure()) return;
    // The index moves on as soon as the wall is clean, before the transition has ended.
    ASSERT_EQ(core->CurrentSectionIdx(), wall + 1) << "wall " << wall << " was not cleaned by its drag";
    // Waits at most 120 frames, two seconds of game time, for the transition to end.
    for (int i = 0; i < 120 && core->inTransition; ++i) {
      Frame(false, {});
      if (HasFatalFailure()) return;
    }
    EXPECT_EQ(ObjectsOutsidePools(), outsidePools) << "after wall " << wall;
  }

  std::vector<int> expected;
  for (int i = 0; i < Walls; ++i) expected.push_back(i);
  EXPECT_EQ(cleanedAt, expected);
  EXPECT_EQ(starts, Walls);
  int foundOnLiveWalls = 0;
  // The previous wall is left out because its stickers were counted when it was cleaned. Stickers
  // already found on the two walls ahead make up the rest of the sum.
  for (const auto* section : {core->currentSurface.Get(), core->nextSurface.Get()}) {
    for (const Sticker* s : section->gameObject().GetComponentsInChildren<Sticker>()) foundOnLiveWalls += s->Cleaned() ? 1 : 0;
  }
  EXPECT_EQ(static_cast<int>(found.size()), stickersOnCleanedWalls + foundOnLiveWalls);

  // Four walls at most were ever alive at once, so four copies serve every section.
  EXPECT_EQ(PoolOf(*core->surfacePrefab).totalObjectsCount, 4);
  const PoolsManager::Pool& stickers = PoolOf(*core->stickerPrefab);
  EXPECT_LE(stickers.totalObjectsCount, 12);
  // Each copy has to be either free or in use; a difference would mean that the pool lost track of
  // one.
  EXPECT_EQ(stickers.freeObjects.size() + stickers.usedObjets.size(), static_cast<size_t>(stickers.totalObjectsCount));
  EXPECT_EQ(log.Messages(Engine::LogLevel::Warning), std::vector<std::string>{});
  EXPECT_EQ(log.Messages(Engine::LogLevel::Error), std::vector<std::string>{});
  std::printf("[ measured ] %d frames; objects outside pools %zu, scene objects %zu; pool copies: surfaces %d, stickers %d\n",
              scene.time().frameCount, outsidePools, scene.ObjectCount(), PoolOf(*core->surfacePrefab).totalObjectsCount,
              stickers.totalObjectsCount);
}
