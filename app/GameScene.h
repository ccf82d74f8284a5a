#pragma once
// Builds the game scene from the authored values.
#include "platform/core/Scene.h"

struct GameScene {
  // The scene's single camera and pools, the player record and the cleaning scene's game loop.
  static void Assemble(Engine::Scene& scene);
};
