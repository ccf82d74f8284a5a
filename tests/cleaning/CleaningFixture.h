/*
 * Builds the scene the cleaning tests share. The constructor sets up a pools manager, a clean
 * dispatcher with its ground and known vibration settings; MakeSurface then adds a surface with
 * its renderers and mask. Tests change that surface by calling TryCleanPos directly or by running
 * frames through runner. At converts pixel coordinates to world positions with a fixed scale of
 * 100 pixels per unit, which matches the default that MakeSurface takes from Def.
 */
#pragma once
// A headless scene with a pool, a clean dispatcher and surfaces built from a dirt picture size.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/cleaning/CleanController.h"
#include "game/cleaning/CleanableSurface.h"
#include "game/definitions/SurfaceDef.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Scene.h"
#include "platform/core/SpriteRenderer.h"
#include "support/QuietLog.h"
#include "toolkit/pooling/PoolsManager.h"
#include "toolkit/vibration/VibrationManager.h"

class CleaningFixture : public ::testing::Test {
 protected:
  CleaningFixture() {
    Engine::GameObject& pools = scene.CreateObject("pools");
    pools.AddComponent<Kesta::Toolkit::Pooling::PoolsManager>().poolsContainer = &pools.transform();
    Engine::GameObject& dispatcher = scene.CreateObject("dispatcher");
    controller = &dispatcher.AddComponent<CleanController>();
    controller->ground = &scene.CreateObject("ground").transform();
    using Kesta::Toolkit::Vibration::VibrationManager;
    // These are static members, so values left by an earlier test in the same process would
    // otherwise leak into this one.
    VibrationManager::Enabled = true;
    VibrationManager::lastVibrationFrameTime = -1;
    VibrationManager::lastVibrationType = VibrationManager::VibrationType::SMALL;
  }

  static std::shared_ptr<SurfaceDef> Def(int width, int height, float pixelsPerUnit = 100) {
    auto def = std::make_shared<SurfaceDef>();
    auto texture = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGBA32, "dirt");
    def->dirtSprite = Engine::Sprite::Create(texture, Engine::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)},
                                             Engine::Vec2{0.5f, 0.5f}, pixelsPerUnit, "dirt");
    def->title = "Wall";
    return def;
  }

  // A surface object with its clean and dirt renderers and its mask, set up with a fresh definition.
  CleanableSurface& MakeSurface(int width, int height, float fullCleanPercent = 1, Engine::Vec3 at = {}) {
    Engine::GameObject& object = scene.CreateObject("Surface");
    object.transform().localPosition = at;
    CleanableSurface& surface = object.AddComponent<CleanableSurface>();
    surface.spriteRenderer = &scene.CreateObject("Clean", &object).AddComponent<Engine::SpriteRenderer>();
    surface.dirtSprite = &scene.CreateObject("Dirt", &object).AddComponent<Engine::SpriteRenderer>();
    surface.mask = &scene.CreateObject("Mask", &object).AddComponent<Engine::SpriteMask>();
    surface.Setup(Def(width, height), fullCleanPercent);
    return surface;
  }

  // The world position of a pixel's centre.
  static Engine::Vec3 At(const CleanableSurface& surface, double px, double py) {
    // Half a pixel is added to reach the centre: pixel 50 lies 50.5 / 100 = 0.505 units from the
    // corner. The divisor has to change together with the pixelsPerUnit of the surface.
    const Engine::Vec2 corner = surface.PixelToWorldPos(0, 0);
    return {static_cast<float>(corner.x + (px + 0.5) / 100), static_cast<float>(corner.y + (py + 0.5) / 100), 0};
  }

  // Cleans single pixels (a brush of size 0 covers its centre pixel only).
  template <class Keep>
  static void CleanAllBut(CleanableSurface& surface, Keep&& keepDirty) {
    for (int y = 0; y < surface.Height(); ++y) {
      for (int x = 0; x < surface.Width(); ++x) {
        // keepDirty(x, y) returns true for the pixels to leave alone.
        if (!keepDirty(x, y)) surface.TryCleanPos(At(surface, x, y), 0, 0);
      }
    }
  }

  Engine::Scene scene;
  // Declared after scene because it is built from it; members are destroyed in reverse order, so
  // the runner goes first.
  Engine::HeadlessRunner runner{scene};
  CleanController* controller = nullptr;
};
