#pragma once
// Builds the cross-promotion card: its own canvas with a panel holding the promoted game's clip
// (a tap opens its page), the game's title, the store badge of the platform and a close button.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

struct CrossPromoCardView {
  static constexpr int SortingOrder = 60;

  // The card's root, hidden; showing it starts the clips.
  static Engine::GameObject& Build(Engine::Scene& scene, const std::string& definition);
};
