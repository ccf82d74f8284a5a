#pragma once
// The publisher's hooks, called by the game at fixed points; none of them does anything yet.
#include <optional>
#include <string>

class KestaBrix {
 public:
  static void OnGameStarted() {}
  // No publisher cohort: always none.
  static std::optional<std::string> GetPlayerCohort() { return std::nullopt; }
};
