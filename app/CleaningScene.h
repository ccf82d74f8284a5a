#pragma once
// The cleaning scene's game loop assembled from the authored values: the core controller with its
// templates, the clean dispatcher, the two hand cleaners and the camera's minimum size.
#include "game/flow/CoreController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

struct CleaningScene {
  // The definition is installed later (on the first frame) by whoever starts the flow.
  static CoreController& Assemble(Engine::Scene& scene, Engine::GameObject& mainCamera);
};
