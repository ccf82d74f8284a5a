#pragma once
// Builds the game scene from the authored values.
#include <string>

#include "game/meta/AppController.h"
#include "platform/core/Scene.h"

struct GameScene {
  // The scene's single camera and pools, the player record, the cleaning scene's game loop and
  // the meta-game on top; the app controller starts the game on the first frame.
  // definitionFile: a game definition file played instead of the authored one when given.
  static AppController& Assemble(Engine::Scene& scene, const std::string& definitionFile = {});
  // False, with an error naming what to do, when the assembled game has no definition to run on
  // (a broken install): the run must stop rather than play an empty game.
  static bool CanStart(const AppController& app);
};
