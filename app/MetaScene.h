#pragma once
// The meta-game on top of the cleaning scene: the app controller with the idle controller, the
// rewarded-video chain (the fake video on desktop), the social and analytics controllers.
#include "game/flow/CoreController.h"
#include "game/meta/AppController.h"
#include "game/meta/SavedDataController.h"
#include <string>

#include "platform/core/Scene.h"

struct MetaScene {
  // definitionFile: a game definition file to play instead of the authored one (the simulator's variants).
  static AppController& Assemble(Engine::Scene& scene, SavedDataController& record, CoreController& core,
                                 const std::string& definitionFile = {});
};
