#pragma once
// The templates of the cleaning scene, built from the authored values and pictures. Drawing order
// (the renderer's sorting layers, back to front): "Background" the city behind the walls;
// "Surface" the clean wall (order 0) and the stickers on it (order 10), under the dirt; "Dirt"
// the dirt, drawn inside the wall's clean mask only; "Cleaners" the washers and robots;
// "Effects" spray, bursts and pops.
#include <string>
#include <vector>

#include "app/CleaningSceneConf.h"
#include "game/cleaning/AutoCleaner.h"
#include "game/cleaning/CleanableSurface.h"
#include "game/cleaning/Sticker.h"
#include "platform/core/ParticleSystem.h"
#include "platform/core/Scene.h"

struct CleaningTemplates {
  CleanableSurface* surface = nullptr;
  CleanableSurface* levelUnlockTransition = nullptr;
  Sticker* sticker = nullptr;
  // Not pooled: the crew is destroyed and rebuilt when its size changes.
  AutoCleaner* autoCleaner = nullptr;
  Engine::ParticleSystem* spray = nullptr;

  // Also registers one background template per picture "<city>_bg", by the name "bg_<city>" that
  // the surface definitions give.
  static CleaningTemplates Build(Engine::Scene& scene, const CleaningSceneConf& conf);
  // The sorting layers named above, back to front, for the renderer.
  static std::vector<std::string> SortingLayers();
};
