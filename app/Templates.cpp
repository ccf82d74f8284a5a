/*
 * Turns the authored cleaning scene values into templates for the game to copy.
 * CleaningTemplates::Build makes the effects first, because surfaces, stickers and robots keep
 * pointers to them: the burst goes to both surfaces, the pop to the sticker and the spray to the
 * robot. Small helpers add a renderer, a particle system or a pooled root, and the larger ones
 * combine these into whole trees. Backdrops are not part of the returned struct: they are
 * registered by name with the asset database.
 */
#include "app/Templates.h"

#include <filesystem>
#include <set>
#include <string>

#include "app/BuildingStickers.h"
#include "app/GameSounds.h"
#include "game/cleaning/KarcherSprite.h"
#include "game/flow/Background.h"
#include "platform/core/Animator.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/AssetPackages.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Log.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/WaveFile.h"
#include "toolkit/effects/FX.h"
#include "toolkit/pooling/DelayedDestroy.h"
#include "toolkit/pooling/PooledObject.h"

namespace {

using Engine::GameObject;
using Engine::Scene;
using Engine::SpriteRenderer;
using Kesta::Toolkit::Pooling::PooledObject;

namespace Layer {
// Renderers and SortingLayers share these constants, so a layer's name cannot differ between the
// two.
constexpr const char* Background = "Background";
constexpr const char* Surface = "Surface";
constexpr const char* Dirt = "Dirt";
constexpr const char* Cleaners = "Cleaners";
constexpr const char* Effects = "Effects";
}  // namespace Layer

constexpr int StickerOrder = 10;
constexpr const char* BackgroundSuffix = "_bg";

// The backdrop's layer on a whole subtree, so that a camera can leave the scenery out.
void SetLayer(GameObject& object, int layer) {
  object.layer = layer;
  for (const auto& child : object.children()) SetLayer(*child, layer);
}

// An empty picture leaves the sprite unset without trying a load; the wall and the sticker are
// built that way.
SpriteRenderer& Renderer(GameObject& object, const std::string& picture, const char* layer, int order = 0) {
  SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
  if (!picture.empty()) renderer.sprite = object.scene().runtime().assets().LoadSprite(picture);
  renderer.sortingLayerName = layer;
  renderer.sortingOrder = order;
  return renderer;
}

void Configure(Engine::ParticleSystem& particles, const ParticleConf& conf) {
  particles.sprite = particles.runtime().assets().LoadSprite(conf.picture);
  particles.startColor = conf.color.Value();
  particles.startLifetime = conf.lifetime;
  particles.startSpeed = conf.speed;
  particles.startSize = conf.size;
  particles.gravity = conf.gravity;
  particles.spreadDegrees = conf.spreadDegrees;
  particles.ratePerSecond = conf.ratePerSecond;
  particles.burstOnPlay = conf.burstOnPlay;
  // A positive rate makes a stream that loops and starts by itself. A rate of 0 makes a one-off
  // that neither loops nor starts on awake, so something has to play it.
  particles.loop = conf.ratePerSecond > 0;
  particles.playOnAwake = particles.loop;
  particles.sortingLayerName = Layer::Effects;
}

GameObject& PooledTemplate(Scene& scene, const std::string& name) {
  GameObject& root = scene.CreateTemplate(name);
  root.AddComponent<PooledObject>();
  return root;
}

// Returns the component rather than the object; a caller that needs the prefab's root goes through
// gameObject(), as the robot's trail does.
Engine::ParticleSystem& ParticlesTemplate(Scene& scene, const std::string& name, const ParticleConf& conf) {
  Engine::ParticleSystem& particles = PooledTemplate(scene, name).AddComponent<Engine::ParticleSystem>();
  Configure(particles, conf);
  return particles;
}

// A one-shot effect that hands itself back to the pool after the authored lifetime.
Kesta::Toolkit::FX& EffectTemplate(Scene& scene, const std::string& name, const ParticleConf& particles,
                                   const std::string& sound, float lifetime) {
  GameObject& root = PooledTemplate(scene, name);
  Kesta::Toolkit::FX& fx = root.AddComponent<Kesta::Toolkit::FX>();
  Engine::ParticleSystem& system = root.AddComponent<Engine::ParticleSystem>();
  Configure(system, particles);
  fx.particles = &system;
  // Without a sound the clip stays unset, while the group below is set either way.
  if (!sound.empty()) fx.soundFx.clip = scene.runtime().assets().sounds().Load(sound);
  fx.soundFx.group = GameSounds::EffectsGroup;
  // This delay is the effect's own authored value, separate from the particle lifetime that
  // Configure copies from the conf.
  root.AddComponent<Kesta::Toolkit::DelayedDestroy>().delay = lifetime;
  return fx;
}

// Builds the Wall, Dirt, Mask and Background children and stores a pointer to each part in the
// surface. Only the dirt can get its picture here; the wall and the mask start without one.
CleanableSurface& SurfaceTemplate(Scene& scene, const std::string& name, const std::string& dirtPicture,
                                  Kesta::Toolkit::FX& cleanedFx) {
  GameObject& root = PooledTemplate(scene, name);
  CleanableSurface& surface = root.AddComponent<CleanableSurface>();
  surface.cleanedFx = &cleanedFx;
  surface.spriteRenderer = &Renderer(scene.CreateObject("Wall", &root), "", Layer::Surface);
  SpriteRenderer& dirt = Renderer(scene.CreateObject("Dirt", &root), dirtPicture, Layer::Dirt);
  // Ties the dirt to the SpriteMask added just below: the area the mask covers decides where dirt
  // is drawn.
  dirt.maskInteraction = Engine::SpriteMaskInteraction::VisibleInsideMask;
  surface.dirtSprite = &dirt;
  surface.mask = &scene.CreateObject("Mask", &root).AddComponent<Engine::SpriteMask>();
  // An empty holder for the backdrop. Build moves the section's holder by -wallY, so a wallY of
  // 1.5 puts it at -1.5; the level unlock transition keeps its holder unmoved.
  surface.bgCont = &scene.CreateObject("Background", &root).transform();
  return surface;
}

// Backgrounds are scaled to the section spacing, so that neighbouring ones meet edge to edge. A
// backdrop whose picture is on its way (the browser's later cities) has its template already.
void RegisterBackgrounds(Scene& scene, const CleaningSceneConf& conf) {
  Engine::AssetDatabase& assets = scene.runtime().assets();
  const std::filesystem::path pictures = std::filesystem::path(assets.Root()) / "pictures";
  const BuildingStickersConf signs = BuildingStickersConf::Load(assets.Root());
  std::error_code error;
  // A set, so a picture found both in the folder and among those on their way gives one template.
  std::set<std::string> backdrops;
  const auto add = [&backdrops](const std::filesystem::path& path) {
    const std::string picture = path.stem().string();
    // The length test turns away a file named just "_bg.png", which would leave an empty city
    // name.
    if (path.extension() == ".png" && picture.size() > std::string(BackgroundSuffix).size() &&
        picture.ends_with(BackgroundSuffix)) {
      backdrops.insert(picture);
    }
  };
  // With the error code, a folder that cannot be opened gives no entries instead of throwing; the
  // code is checked after the loop.
  for (const auto& entry : std::filesystem::directory_iterator(pictures, error)) add(entry.path());
  for (const std::string& path : scene.runtime().assetPackages().OnTheWay()) {
    // Paths are compared as written, so a path on its way counts only when it begins with the same
    // assets root as pictures.
    if (std::filesystem::path(path).parent_path() == pictures) add(path);
  }
  for (const std::string& picture : backdrops) {
    // The picture "rome_bg" gives the city "rome" and the template "bg_rome".
    const std::string city = picture.substr(0, picture.size() - std::string(BackgroundSuffix).size());
    GameObject& root = PooledTemplate(scene, "bg_" + city);
    root.AddComponent<Background>().animator = &root.AddComponent<Engine::Animator>();
    const SpriteRenderer& renderer = Renderer(root, picture, Layer::Background);
    // A missing sprite counts as width 0, which skips the division and leaves the scale alone.
    // With a sectionDeltaX of 12, a picture 8 units wide is scaled by 1.5 on both axes, so it
    // keeps its proportions.
    const float width = renderer.sprite ? renderer.sprite->WorldSize().x : 0;
    if (width > 0) root.transform().localScale = {conf.sectionDeltaX / width, conf.sectionDeltaX / width, 1};
    BuildingStickers::Place(scene, root, city, signs);
    // Has to follow Place, since SetLayer reaches only the children that exist when it runs.
    SetLayer(root, Engine::LayerMask::Background);
    assets.RegisterTemplate(root.name, root);
  }
  if (error || backdrops.empty()) {
    Engine::Log::Error("No section background found in {0}: sections are built without one", pictures.string());
  }
}

Sticker& StickerTemplate(Scene& scene, const CleaningSceneConf& conf, Kesta::Toolkit::FX& foundFx) {
  GameObject& root = PooledTemplate(scene, "Sticker");
  Sticker& sticker = root.AddComponent<Sticker>();
  sticker.radius = conf.sticker.radius;
  GameObject& picture = scene.CreateObject("Picture", &root);
  // The scale sits on the child that holds the picture, so the root carrying the Sticker and its
  // Animator stays unscaled.
  picture.transform().localScale = {conf.sticker.scale, conf.sticker.scale, 1};
  sticker.sprite = &Renderer(picture, "", Layer::Surface, StickerOrder);
  sticker.animator = &root.AddComponent<Engine::Animator>();
  sticker.cleanedFx = &foundFx;
  return sticker;
}

// Makes three templates: a pooled visual, a pooled trail and the robot itself, which has no
// PooledObject and refers to the other two through its skin.
AutoCleaner& AutoCleanerTemplate(Scene& scene, const CleaningSceneConf& conf, Engine::ParticleSystem& spray) {
  GameObject& visual = PooledTemplate(scene, "AutoCleanerVisual");
  GameObject& washer = scene.CreateObject("Washer", &visual);
  washer.transform().localScale = {conf.autoCleaner.visualScale, conf.autoCleaner.visualScale, 1};
  Renderer(washer, conf.autoCleaner.visualPicture, Layer::Cleaners);
  washer.AddComponent<KarcherSprite>();
  Engine::ParticleSystem& trail = ParticlesTemplate(scene, "AutoCleanerTrail", conf.trail);

  AutoCleaner& cleaner = scene.CreateTemplate("AutoCleaner").AddComponent<AutoCleaner>();
  cleaner.skinDef.visualPrefab = &visual;
  cleaner.skinDef.fxPrefab = &trail.gameObject();
  cleaner.maxEmptyCleanTime = conf.autoCleaner.maxEmptyCleanTime;
  // This is the same spray template that Build returns in templates.spray, so a change to it
  // affects both users.
  cleaner.partPrefab = &spray;
  cleaner.particlesPerPixelRatio = conf.autoCleaner.particlesPerPixelRatio;
  // One authored value serves as both width and height.
  cleaner.SetSize(conf.autoCleaner.size, conf.autoCleaner.size);
  return cleaner;
}

}  // namespace

std::vector<std::string> CleaningTemplates::SortingLayers() {
  // "Default" lies between the city and the wall; no renderer made by the helper above is put on
  // it.
  return {Layer::Background, "Default", Layer::Surface, Layer::Dirt, Layer::Cleaners, Layer::Effects};
}

CleaningTemplates CleaningTemplates::Build(Scene& scene, const CleaningSceneConf& conf) {
  CleaningTemplates templates;
  // Both surfaces below share this one burst, so it must exist before them.
  Kesta::Toolkit::FX& burst = EffectTemplate(scene, "WallCleanedFx", conf.burst, conf.wallCleanedSound, conf.effectLifetime);
  // Each confetti colour gets its own child particle system, listed in particlesArray beside the
  // burst's main one. An empty list leaves just the main system.
  for (const ParticleConf& colour : conf.confetti) {
    Engine::ParticleSystem& confetti = scene.CreateObject("Confetti", &burst.gameObject()).AddComponent<Engine::ParticleSystem>();
    Configure(confetti, colour);
    burst.particlesArray.emplace_back(&confetti);
  }
  Kesta::Toolkit::FX& pop = EffectTemplate(scene, "StickerFoundFx", conf.pop, conf.stickerFoundSound, conf.effectLifetime);
  templates.spray = &ParticlesTemplate(scene, "Spray", conf.spray);
  templates.surface = &SurfaceTemplate(scene, "Section", "", burst);
  // Backdrops are centred on the camera's height rather than the wall's, so they fill the view.
  templates.surface->bgCont->localPosition = {0, -conf.wallY, 0};
  templates.levelUnlockTransition = &SurfaceTemplate(scene, "LevelUnlockTransition", conf.levelUnlockDirtPicture, burst);
  templates.sticker = &StickerTemplate(scene, conf, pop);
  templates.autoCleaner = &AutoCleanerTemplate(scene, conf, *templates.spray);
  RegisterBackgrounds(scene, conf);
  return templates;
}
