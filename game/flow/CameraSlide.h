#pragma once
// The camera's move from the previous section to the current one, eased by a curve over a span
// of game time. Both ends are read anew at every step: the sections may move under it.
#include "platform/core/AnimationCurve.h"
#include "platform/core/Math.h"

class CameraSlide {
 public:
  // Starts where the camera stands; its height and depth stay there for the whole move.
  CameraSlide(float duration, Engine::AnimationCurve curve, Engine::Vec3 start);

  // False at once for a duration of 0 or less.
  bool Running() const { return remaining_ > 0; }
  // The camera between the two x values at the current point of the move, the curve clamped to [0, 1].
  Engine::Vec3 PositionBetween(float fromX, float toX) const;
  void Advance(float deltaSeconds) { remaining_ -= deltaSeconds; }

 private:
  float duration_;
  float remaining_;
  Engine::AnimationCurve curve_;
  Engine::Vec3 start_;
};
