/*
 * Builds the objects of the cleaning scene and wires them to one another, with values read from
 * the authored file. Assemble loads those values, builds the templates from them, then creates the
 * camera limit, the ground, the clean controller with its hint, and last the core controller,
 * which is handed references to the rest. The order matters: the hint and the core controller both
 * point at the one clean controller, so it has to exist before them.
 */
#include "app/CleaningScene.h"

#include "app/CleaningSceneConf.h"
#include "app/Templates.h"
#include "game/flow/CameraSizeMin.h"
#include "game/screens/LastSpotsHint.h"
#include "platform/core/Animator.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Camera.h"
#include "platform/core/SpriteRenderer.h"

namespace {

// Makes one hand cleaner with its washer picture as a child object, so the picture follows the
// brush. With the default values the brush is 0.6 above the finger and the picture is offset by
// (0.35, -0.55) from it, which leaves the picture at about (0.35, 0.05) from the finger.
HandCleaner& MakeHandCleaner(Engine::Scene& scene, const std::string& name, const CleaningSceneConf& conf,
                             Engine::ParticleSystem& spray) {
  Engine::GameObject& object = scene.CreateObject(name);
  HandCleaner& hand = object.AddComponent<HandCleaner>();
  hand.delta = conf.handCleaner.delta.Value();
  hand.scaleVisual = conf.handCleaner.scaleVisual;
  hand.particlesPerPixelRatio = conf.handCleaner.particlesPerPixelRatio;
  // Both hands are given the same spray template, so a change to it shows in both.
  hand.partPrefab = &spray;
  Engine::GameObject& visual = scene.CreateObject("Washer", &object);
  visual.transform().localPosition = Engine::Vec3(conf.handCleaner.visualOffset.Value(), 0);
  Engine::SpriteRenderer& renderer = visual.AddComponent<Engine::SpriteRenderer>();
  renderer.sprite = scene.runtime().assets().LoadSprite(conf.handCleaner.visualPicture);
  renderer.sortingLayerName = "Cleaners";
  hand.visual = &visual;
  return hand;
}

// Glowing markers over the last dirt of a nearly clean wall.
void AddLastSpotsHint(Engine::Scene& scene, CleanController& cleanController) {
  Engine::GameObject& object = scene.CreateObject("LastSpotsHint");
  LastSpotsHint& hint = object.AddComponent<LastSpotsHint>();
  hint.cleanController = &cleanController;
  hint.markerScale = 2.4f;
  // The hint gets three markers to work with, made once here and kept in its list.
  for (int i = 0; i < 3; ++i) {
    Engine::GameObject& marker = scene.CreateObject("Marker", &object);
    Engine::SpriteRenderer& glow = marker.AddComponent<Engine::SpriteRenderer>();
    glow.sprite = scene.runtime().assets().LoadSprite("particle_soft");
    glow.color = {1, 0.93f, 0.45f, 0.9f};
    glow.sortingLayerName = "Effects";
    // Markers start switched off, so nothing glows until one is activated.
    marker.SetActive(false);
    hint.markers.emplace_back(&glow);
  }
}

}  // namespace

CoreController& CleaningScene::Assemble(Engine::Scene& scene, Engine::GameObject& mainCamera) {
  const CleaningSceneConf conf = CleaningSceneConf::Load(scene.runtime().assets().Root());
  const CleaningTemplates templates = CleaningTemplates::Build(scene, conf);

  mainCamera.AddComponent<CameraSizeMin>().sizeMin = conf.cameraSizeMin.Value();

  Engine::GameObject& ground = scene.CreateObject("Ground");
  ground.transform().localPosition = {0, conf.groundY, 0};
  CleanController& cleanController = scene.CreateObject("CleanController").AddComponent<CleanController>();
  cleanController.ground = &ground.transform();
  AddLastSpotsHint(scene, cleanController);

  CoreController& core = scene.CreateObject("CoreController").AddComponent<CoreController>();
  core.cleanController = &cleanController;
  // The camera component is looked up on the object passed in, so the caller has to add it before
  // calling Assemble.
  core.camera = mainCamera.GetComponent<Engine::Camera>();
  core.handCleaner = &MakeHandCleaner(scene, "HandCleaner", conf, *templates.spray);
  // The second hand has the same settings as the first; its brush size is passed separately, on
  // the next line.
  core.levelUnlockHandCleaner = &MakeHandCleaner(scene, "LevelUnlockHandCleaner", conf, *templates.spray);
  core.levelUnlockCleanerSize = conf.levelUnlockCleanerSize;
  core.autoCleanerPrefab = templates.autoCleaner;
  core.stickerPrefab = templates.sticker;
  core.surfacePrefab = templates.surface;
  core.levelUnlockTranstionPrefab = templates.levelUnlockTransition;
  // Sections get a parent object of their own, left at its default position.
  core.instanceCont = &scene.CreateObject("Sections").transform();
  core.sectionDeltaX = conf.sectionDeltaX;
  core.transitionDuration = conf.transitionDuration;
  core.celebrationSeconds = conf.celebrationSeconds;
  core.transitionCurve = conf.TransitionCurve();
  core.wallY = conf.wallY;
  core.buildingAnim = std::make_shared<Engine::AnimatorController>(Engine::AnimatorController{"BuildingSticker"});
  return core;
}
