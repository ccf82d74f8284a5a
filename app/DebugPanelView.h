#pragma once
// Builds the hidden debug panel: an invisible control in the top-right corner (four quick taps),
// the password entry, and the switches, surface list, colour field, version text and the game
// controller's debug buttons behind it.
#include <functional>
#include <string>

#include "game/meta/AppController.h"
#include "platform/core/Scene.h"

struct DebugPanelView {
  static constexpr int SortingOrder = 90;

  // password: the authored setting, "sha256:SALT:HEX".
  static void Build(Engine::Scene& scene, AppController& app, const std::string& password);
  // Once the game's interface is built: the parts of it the panel's switches hide.
  static void ConnectInterface(Engine::Scene& scene);
  // One more button among those behind the password (for a tool the run was started with).
  static void AddButton(Engine::Scene& scene, const std::string& caption, std::function<void()> clicked);
};
