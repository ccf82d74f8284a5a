/*
 * Builds the scene the flow tests play in and gives them the calls to drive it. The constructor
 * makes the pools, the camera and the cleaners, then a definition of three levels with its upgrade
 * tables, and ends by running one frame. The sections are not built yet at that point: a test
 * calls Reset for them, then sends pointer samples through the runner, one frame at a time. What a
 * test changes on the controller or the definition before Reset shapes the sections it gets.
 */
#pragma once
// A headless cleaning scene in miniature: small walls, pooled sections, stickers and backgrounds,
// a hand cleaner driven by the pointer and an unpooled auto-cleaner template, on a runtime of its
// own with a scratch data folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/cleaning/KarcherSprite.h"
#include "game/definitions/CoreGameDef.h"
#include "game/definitions/LevelsHandler.h"
#include "game/flow/Background.h"
#include "game/flow/CoreController.h"
#include "game/meta/SavedDataInventory.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Scene.h"
#include "platform/core/SpriteRenderer.h"
#include "support/ScratchRuntime.h"
#include "toolkit/pooling/PoolsManager.h"
#include "toolkit/vibration/VibrationManager.h"

class FlowFixture : public ::testing::Test {
 protected:
  using PoolsManager = Kesta::Toolkit::Pooling::PoolsManager;
  using PooledObject = Kesta::Toolkit::Pooling::PooledObject;

  // Distances are in world units and wall sizes in pixels. At the 100 pixels per unit used by
  // Picture a wall is 1 by 1.5 units, so centres 8.5 apart leave a gap of 7.5 between two walls.
  static constexpr float DeltaX = 8.5f;
  static constexpr float WallY = -0.5f;
  static constexpr int WallWidth = 100;
  static constexpr int WallHeight = 150;

  FlowFixture() {
    // The switch is static and outlives the fixture, so the destructor turns it back on for the
    // tests that run after this one.
    Kesta::Toolkit::Vibration::VibrationManager::Enabled = false;
    Engine::GameObject& pools = scene.CreateObject("pools");
    Engine::GameObject& poolsContainer = scene.CreateObject("free", &pools);
    pools.AddComponent<PoolsManager>().poolsContainer = &poolsContainer.transform();

    Engine::GameObject& cameraObject = scene.CreateObject("camera");
    cameraObject.tag = Engine::Camera::MainCameraTag;
    Engine::Camera& camera = cameraObject.AddComponent<Engine::Camera>();

    Engine::GameObject& dispatcher = scene.CreateObject("dispatcher");
    CleanController& cleanController = dispatcher.AddComponent<CleanController>();
    cleanController.ground = &scene.CreateObject("ground").transform();

    Engine::GameObject& spray = scene.CreateTemplate("spray");
    spray.AddComponent<PooledObject>();
    // Set before the hands and the auto-cleaner template are made: MakeHand and
    // MakeAutoCleanerTemplate copy this pointer, and would copy null if they ran earlier.
    sprayPrefab = &spray.AddComponent<Engine::ParticleSystem>();

    Engine::GameObject& coreObject = scene.CreateObject("core");
    core = &coreObject.AddComponent<CoreController>();
    core->cleanController = &cleanController;
    core->camera = &camera;
    core->handCleaner = &MakeHand("hand");
    core->levelUnlockHandCleaner = &MakeHand("unlock hand");
    // Smaller than the 50 by 50 transition wall, so a single press in its middle does not cover it
    // and a test has to drag across it.
    core->levelUnlockCleanerSize = 30;
    core->instanceCont = &scene.CreateObject("instances").transform();
    core->surfacePrefab = &MakeSurfaceTemplate("Surface", WallWidth, WallHeight);
    core->levelUnlockTranstionPrefab = &MakeSurfaceTemplate("Transition", 50, 50);
    core->stickerPrefab = &MakeStickerTemplate(10);
    core->autoCleanerPrefab = &MakeAutoCleanerTemplate();
    core->sectionDeltaX = DeltaX;
    core->wallY = WallY;
    // With the linear curve the camera's progress is elapsed time over 0.5: after 0.25 s it is
    // half way, at x = 4.25. The tests choose their frame lengths to stop the move at such points.
    core->transitionDuration = 0.5f;
    core->transitionCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    paris = MakeSurfaceDef("paris", {Rarity::COMMON, Rarity::RARE});
    tokyo = MakeSurfaceDef("tokyo", {Rarity::COMMON});
    def = std::make_shared<CoreGameDef>();
    def->fullCleanPercent = 0.9f;
    // One entry in each table, so neither the number of stickers nor their rarity depends on
    // chance.
    def->stickersCount = {{1, 1}};
    def->rarity = {{Rarity::COMMON, 1}};
    // Sections count from 0, so level 0 ends with section 2. The last level adds no surface of its
    // own and draws from those of the levels before it.
    def->levels = {LevelDef{3, {paris}}, LevelDef{3, {tokyo}}, LevelDef{4, {}}};
    def->postLevelSectionInc = 1;
    // A 400 pixel brush reaches 200 pixels each way from its centre, more than the 50 by 75 that a
    // wall needs, which is why one pressed frame cleans it.
    Stat(def->handCleanSizeLevels, SavedDataTUType::HAND_CLEAN_SIZE_LEVEL, {400});
    Stat(def->autoCleanSizeLevels, SavedDataTUType::AUTO_CLEAN_SIZE_LEVEL, {20, 30});
    Stat(def->autoCleanSpeedLevels, SavedDataTUType::AUTO_CLEAN_SPEED_LEVEL, {2, 3});
    // The first level is worth 0, so no auto-cleaner works in a test until it raises this stat.
    Stat(def->autoCleanCountLevels, SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL, {0, 2, 3});
    Stat(def->sectionRewardsLevels, SavedDataTUType::SECTION_REWARDS_LEVEL, {10});
    Stat(def->idleLevels, SavedDataTUType::IDLE_LEVEL, {1});
    // The controller shares this object with the fixture: a test that edits def later edits what
    // the controller reads.
    core->def = def;
    levels = std::make_unique<LevelsHandler>(*def);
    // Has to follow the tables and come before any Reset, since a handler that was not refreshed
    // has no current level for its stats.
    levels->RefreshAll(*def, inventory);
    runner.Frame(0.016f);
  }

  ~FlowFixture() override { Kesta::Toolkit::Vibration::VibrationManager::Enabled = true; }

  // Stores the level as the type's count in the inventory and refreshes the handler from it. The
  // controller is not told: the test passes the handler on with UpdateUpgrades or Reset.
  void SetStatLevel(const SavedDataTUType& type, int level) {
    inventory.SetCount(type, level);
    levels->RefreshAll(*def, inventory);
  }

  void Reset(int levelIdx = 0, int sectionIdx = 0, bool autoOn = false) {
    core->Reset(levelIdx, sectionIdx, *levels, autoOn);
  }

  // Presses on the current wall for one frame: the big brush cleans it at once.
  void PressOnCurrentWall(float deltaSeconds = 0.016f) {
    // Needs a Reset first, for the current surface. The screen point is taken before the frame
    // runs, from where the wall and the camera stand now. The pointer stays down afterwards, and
    // frames run without a sample keep it there until Release.
    runner.Frame(deltaSeconds, Engine::PointerSample{true, ScreenPoint(core->currentSurface->transform().position())});
  }
  // Also the way to let time pass with the finger up: a long delta carries a camera move on to its
  // end.
  void Release(float deltaSeconds = 0.016f) { runner.Frame(deltaSeconds, Engine::PointerSample{false, {}}); }

  Engine::Vec2 ScreenPoint(Engine::Vec3 world) const { return core->camera->WorldToScreenPoint(world).XY(); }

  // Live walls below the instance container.
  std::vector<CleanableSurface*> Sections() const {
    return core->instanceCont->gameObject().GetComponentsInChildren<CleanableSurface>(false);
  }

  // In the order they were fired, so a test can compare the whole history of a background.
  static std::vector<std::string> Triggers(const Engine::Ref<CleanableSurface>& section) {
    return section->bg->animator->firedTriggers();
  }

  // The dirt picture has the size of the wall. The thumbnail is 50 by 50 like the Transition
  // template, because the level transition shows it as its surface. An empty rarity list gives a
  // surface without stickers of its own.
  std::shared_ptr<SurfaceDef> MakeSurfaceDef(const std::string& name, std::vector<Rarity> stickerRarities,
                                             int width = WallWidth, int height = WallHeight) {
    auto surface = std::make_shared<SurfaceDef>();
    surface->title = name;
    surface->dirtSprite = Picture(name + "_dirt", width, height);
    surface->thumbSprite = Picture(name + "_thumb", 50, 50);
    surface->bgPrefab = &MakeBackgroundTemplate("bg_" + name);
    for (size_t i = 0; i < stickerRarities.size(); ++i) {
      auto sticker = std::make_shared<StickerDefScript>();
      sticker->sprite = Picture(name + "_sticker_" + std::to_string(i), 8, 8);
      sticker->rarity = stickerRarities[i];
      surface->stickers.push_back(sticker);
    }
    return surface;
  }

  // The order of these members matters: the scene is built on the runtime and the runner on the
  // scene, and they are destroyed in reverse, the runtime last.
  ScratchRuntime folder;
  Engine::Scene scene{folder.runtime};
  Engine::HeadlessRunner runner{scene};
  // Points at a component that belongs to the scene, so it is valid as long as the scene is.
  CoreController* core = nullptr;
  std::shared_ptr<SurfaceDef> paris;
  std::shared_ptr<SurfaceDef> tokyo;
  std::shared_ptr<CoreGameDef> def;
  SavedDataInventory inventory;
  std::unique_ptr<LevelsHandler> levels;
  Engine::ParticleSystem* sprayPrefab = nullptr;

 private:
  // The pivot is the centre of the picture, so an object's position is the middle of its wall and
  // a press aimed there lands on it.
  static std::shared_ptr<const Engine::Sprite> Picture(const std::string& name, int width, int height) {
    auto texture = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGBA32, name);
    return Engine::Sprite::Create(texture, Engine::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)},
                                  Engine::Vec2{0.5f, 0.5f}, 100, name);
  }

  static void Stat(UpgradableSimpleFloat& table, const SavedDataTUType& type, std::vector<float> values) {
    table.Type = type;
    table.costs = {10};
    // Emptied first, so the given values are the whole table and the position of a value is its
    // level.
    table.levels.clear();
    for (float value : values) table.levels.emplace_back(value);
  }

  HandCleaner& MakeHand(const std::string& name) {
    Engine::GameObject& object = scene.CreateObject(name);
    HandCleaner& hand = object.AddComponent<HandCleaner>();
    hand.visual = &scene.CreateObject("washer", &object);
    hand.partPrefab = sprayPrefab;
    return hand;
  }

  // The wall, its dirt, the mask and the background container are children of one pooled root, so
  // a section is taken from the pool and given back as a whole.
  CleanableSurface& MakeSurfaceTemplate(const std::string& name, int width, int height) {
    Engine::GameObject& root = scene.CreateTemplate(name);
    root.AddComponent<PooledObject>();
    CleanableSurface& surface = root.AddComponent<CleanableSurface>();
    surface.spriteRenderer = &scene.CreateObject("wall", &root).AddComponent<Engine::SpriteRenderer>();
    surface.dirtSprite = &scene.CreateObject("dirt", &root).AddComponent<Engine::SpriteRenderer>();
    surface.dirtSprite->sprite = Picture(name + "_dirt", width, height);
    surface.mask = &scene.CreateObject("mask", &root).AddComponent<Engine::SpriteMask>();
    surface.bgCont = &scene.CreateObject("bg", &root).transform();
    return surface;
  }

  Sticker& MakeStickerTemplate(int radius) {
    Engine::GameObject& root = scene.CreateTemplate("Sticker");
    root.AddComponent<PooledObject>();
    Sticker& sticker = root.AddComponent<Sticker>();
    sticker.radius = radius;
    sticker.sprite = &root.AddComponent<Engine::SpriteRenderer>();
    sticker.animator = &root.AddComponent<Engine::Animator>();
    return sticker;
  }

  Engine::GameObject& MakeBackgroundTemplate(const std::string& name) {
    Engine::GameObject& root = scene.CreateTemplate(name);
    root.AddComponent<PooledObject>();
    root.AddComponent<Background>().animator = &root.AddComponent<Engine::Animator>();
    return root;
  }

  // The robot and its effect are pooled templates of their own, reached through skinDef, while the
  // root carries no PooledObject.
  AutoCleaner& MakeAutoCleanerTemplate() {
    Engine::GameObject& visual = scene.CreateTemplate("robot");
    visual.AddComponent<PooledObject>();
    visual.AddComponent<Engine::SpriteRenderer>();
    visual.AddComponent<KarcherSprite>();
    Engine::GameObject& fx = scene.CreateTemplate("robot fx");
    fx.AddComponent<PooledObject>();
    Engine::GameObject& root = scene.CreateTemplate("AutoCleaner");
    AutoCleaner& cleaner = root.AddComponent<AutoCleaner>();
    cleaner.skinDef.visualPrefab = &visual;
    cleaner.skinDef.fxPrefab = &fx;
    cleaner.maxEmptyCleanTime = 0.5f;
    cleaner.partPrefab = sprayPrefab;
    // Its authored size, until the upgrades apply theirs.
    cleaner.SetSize(20, 20);
    return cleaner;
  }
};
