#pragma once
// Builds the game scene from the authored values.
#include "platform/core/Scene.h"

struct GameScene {
  // The scene's single camera and pools are created here; later pieces add to it.
  static void Assemble(Engine::Scene& scene);
};
