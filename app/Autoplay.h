#pragma once
// Plays by itself, as a player would: drags the finger across the current wall row by row from
// the bottom up, then scrubs the specks left over, and lifts it while the camera moves on.
#include <optional>

#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Prng.h"
#include "platform/core/Scene.h"

class CleanableSurface;

class Autoplay {
 public:
  // World units a second the finger travels.
  static constexpr float Speed = 9;

  // The pointer of the coming frame.
  Engine::PointerSample Next(const Engine::Scene& scene, float deltaSeconds);

 private:
  void StartWall(const CleanableSurface& wall);

  // The wall being played, by level and section (pooled walls come back for later sections).
  int level_ = -1;
  int section_ = -1;
  Engine::Vec2 brush_;  // where the brush works, in world units
  float rowStep_ = 1;
  bool rightwards_ = true;
  bool scrubbing_ = false;  // rows done: stroke over what is left
  float strokeLeft_ = 0;    // world units of the current scrub stroke still to go
  bool pressed_ = false;
  Engine::Prng random_{7};
};
