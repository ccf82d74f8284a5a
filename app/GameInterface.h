#pragma once
// The game's interface over the cleaning scene: the canvas and event system, the heads-up display,
// the idle and level-up popups, the album, the city list and the city popup, built from the
// layouts under assets/ui and wired to the game controller.
#include "game/meta/AppController.h"
#include "platform/core/Scene.h"

class UICoreGame;

namespace GameInterface {

UICoreGame& Assemble(Engine::Scene& scene, AppController& app);

// An animator playing the authored controller of that name (assets/definitions/animations).
void Animate(Engine::GameObject& object, const std::string& controller);

}  // namespace GameInterface
