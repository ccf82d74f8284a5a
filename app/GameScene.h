#pragma once
// Builds the game scene from the authored values.
#include "game/meta/AppController.h"
#include "platform/core/Scene.h"

struct GameScene {
  // The scene's single camera and pools, the player record, the cleaning scene's game loop and
  // the meta-game on top; the app controller starts the game on the first frame.
  static AppController& Assemble(Engine::Scene& scene);
};
