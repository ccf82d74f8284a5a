/*
 * Builds a small cleaning game in code and plays it by a fixed script, so that benchmarks can
 * compare the same frames. The constructor wires camera, controller, walls and cleaners together,
 * then calls Restart to put the cleaners to work on the middle wall. Each Step first restarts a
 * wall that is clean enough, then moves the finger, then steps the scene. Time comes from a frame
 * counter and chance from a seeded generator, not from the clock.
 */
#include "support/BenchScene.h"

#include <cmath>
#include <string>

#include "game/cleaning/KarcherSprite.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Camera.h"
#include "toolkit/pooling/PoolsManager.h"

namespace {

constexpr float kWallSpacing = 9;
constexpr int kAutoCleaners = 6;
// Walls are made dirty again past this share, so every frame has dirt to clean.
constexpr float kResetRatio = 0.7f;

// Makes a child object of the parent to hold the sprite; a higher order draws over a lower one, so
// dirt (1) covers the clean wall (0) and the washer (20) lies on top.
Engine::SpriteRenderer& AddSprite(Engine::Scene& scene, const char* name, Engine::GameObject* parent,
                                  const std::string& picture, int order) {
  auto& renderer = scene.CreateObject(name, parent).AddComponent<Engine::SpriteRenderer>();
  renderer.sprite = scene.runtime().assets().LoadSprite(picture);
  renderer.sortingOrder = order;
  return renderer;
}

}  // namespace

BenchScene::BenchScene(int screenWidth, int screenHeight) {
  Engine::GameObject& pools = scene.CreateObject("pools");
  pools.AddComponent<Kesta::Toolkit::Pooling::PoolsManager>().poolsContainer = &pools.transform();
  Engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.tag = Engine::Camera::MainCameraTag;
  cameraObject.transform().localPosition = {0, 0, -10};
  cameraObject.AddComponent<Engine::Camera>().orthographicSize = 7;
  scene.input().SetScreenSize({static_cast<float>(screenWidth), static_cast<float>(screenHeight)});

  controller = &scene.CreateObject("dispatcher").AddComponent<CleanController>();
  Engine::GameObject& ground = scene.CreateObject("ground");
  ground.transform().localPosition = {0, -7, 0};
  controller->ground = &ground.transform();

  // One spray template serves the hand and all the auto cleaners, which take either the object or
  // its particle system as their prefab.
  Engine::GameObject& spray = scene.CreateTemplate("Spray");
  auto& particles = spray.AddComponent<Engine::ParticleSystem>();
  particles.sprite = scene.runtime().assets().LoadSprite("particle_bubble");
  particles.startColor = {0.8f, 0.95f, 1, 0.9f};
  particles.startSize = 0.18f;
  particles.sortingOrder = 10;

  const char* cities[] = {"paris", "newyork", "tokyo"};
  for (int i = 0; i < 3; ++i) {
    auto def = std::make_shared<SurfaceDef>();
    def->surfaceSprite = scene.runtime().assets().LoadSprite(std::string(cities[i]) + "_wall");
    def->dirtSprite = scene.runtime().assets().LoadSprite(std::string(cities[i]) + "_dirt");
    Engine::GameObject& wall = scene.CreateObject(cities[i]);
    // Gives x = -9, 0 and 9, so surfaces[1] stands at the origin, where the finger's sweep is
    // centred.
    wall.transform().localPosition = {static_cast<float>(i - 1) * kWallSpacing, 0, 0};
    auto& surface = wall.AddComponent<CleanableSurface>();
    surface.spriteRenderer = &AddSprite(scene, "clean", &wall, def->surfaceSprite->name, 0);
    Engine::SpriteRenderer& dirt = AddSprite(scene, "dirt", &wall, def->dirtSprite->name, 1);
    // Dirt shows only where the mask lets it, so cleaning changes the mask and leaves the dirt
    // picture alone.
    dirt.maskInteraction = Engine::SpriteMaskInteraction::VisibleInsideMask;
    surface.dirtSprite = &dirt;
    surface.mask = &scene.CreateObject("mask", &wall).AddComponent<Engine::SpriteMask>();
    // Called once both sprites and the mask are attached, as it prepares the surface from them.
    surface.Setup(def, 0.98f);
    surfaces.push_back(&surface);
  }
  current = surfaces[1];
  // Only the middle wall is handed to the controller; the other two are there to be drawn.
  controller->Reset({current});

  Engine::GameObject& hand = scene.CreateObject("hand");
  handCleaner = &hand.AddComponent<HandCleaner>();
  handCleaner->visual = &AddSprite(scene, "washer", &hand, "washer", 20).gameObject();
  handCleaner->partPrefab = &particles;
  handCleaner->particlesPerPixelRatio = 0.01f;
  handCleaner->SetSize(100, 100);
  handCleaner->Setup(*controller);

  Engine::GameObject& look = scene.CreateTemplate("AutoLook");
  AddSprite(scene, "auto", &look, "autocleaner", 15).gameObject().AddComponent<KarcherSprite>();
  for (int i = 0; i < kAutoCleaners; ++i) {
    Engine::GameObject& object = scene.CreateObject("auto");
    // Kept inactive while the component is added and wired, so the object goes active with its
    // prefabs and controller in place.
    object.SetActive(false);
    auto& cleaner = object.AddComponent<AutoCleaner>();
    cleaner.skinDef.visualPrefab = &look;
    cleaner.skinDef.fxPrefab = &spray;
    cleaner.partPrefab = &particles;
    cleaner.particlesPerPixelRatio = 0.01f;
    cleaner.maxEmptyCleanTime = 0.5f;
    // All six share one generator, so the order of setup and of later draws decides which numbers
    // each gets.
    cleaner.Setup(*controller, random);
    object.SetActive(true);
    cleaner.SetSize(70, 70);
    cleaner.maxSpeed = 1.2f;
    autoCleaners.push_back(&cleaner);
  }
  Restart();
}

// The finger follows two sines of different speed: at frame 60, t is 1 and it stands near (2.76,
// 1.81). It stays within 3.2 across and 5 up or down. The frame count runs on through restarts, so
// the path never jumps back to its start.
void BenchScene::Step() {
  if (current->CleanRatio() > kResetRatio) Restart();
  ++frame;
  const float t = static_cast<float>(frame) * FrameSeconds;
  const Engine::Vec2 finger{3.2f * std::sin(t * 2.1f), 5 * std::sin(t * 0.37f)};
  handCleaner->UpdateCleaning(finger);
  scene.Step(FrameSeconds);
}

// The wall is reset first, so that the cleaners choose targets and the hand starts on the dirty
// wall.
void BenchScene::Restart() {
  controller->Reset({current});
  for (AutoCleaner* cleaner : autoCleaners) cleaner->InitTarget(*current);
  handCleaner->TryStartCleaning({0, 0});
}

