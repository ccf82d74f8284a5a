#pragma once
// What a file changed on disk means for the running game: the kind of asset it holds is read
// again and put in play. Game definitions go to the game controller (the upgrade buttons and the
// display show the new values, the current wall stays), animation controllers and their clips to
// every animator playing them, screen layouts are mended in place, locale tables re-set every
// label, sounds and pictures change for whoever holds them.
#include <string>

#include "game/meta/AppController.h"
#include "platform/core/FileProblem.h"
#include "platform/core/Scene.h"

namespace AssetReload {

struct Outcome : Engine::ReloadOutcome {
  // For a file the game reads only as it starts: what to do to see the change.
  std::string note;
};

// relative: the file's path under the assets folder, '/' between names.
Outcome Apply(Engine::Scene& scene, AppController& app, const std::string& relative);

}  // namespace AssetReload
