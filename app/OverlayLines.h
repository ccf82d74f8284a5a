#pragma once
// What the on-screen overlay shows until the heads-up display comes: player level, wall of the
// level, coins and how clean the current wall is.
#include <string>
#include <vector>

#include "platform/core/Scene.h"

struct OverlayLines {
  // Lines for the values the scene has (none when it has no section flow).
  static std::vector<std::string> Of(Engine::Scene& scene);
};
