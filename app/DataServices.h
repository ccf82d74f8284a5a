#pragma once
// The player record and the settings read from it, added to the game scene.
#include "game/meta/SavedDataController.h"
#include "platform/core/Scene.h"

struct DataServices {
  // The settings read the record at once: it is loaded, or created and written, here.
  static SavedDataController& Add(Engine::Scene& scene);
};
