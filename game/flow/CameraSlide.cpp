/*
 * Turns the time left in a move into a camera position, easing only x: with duration 2 and 0.5
 * left, the curve is read at 0.75.
 */
#include "game/flow/CameraSlide.h"

#include <algorithm>
#include <utility>

CameraSlide::CameraSlide(float duration, Engine::AnimationCurve curve, Engine::Vec3 start)
    : duration_(duration), remaining_(duration), curve_(std::move(curve)), start_(start) {}

Engine::Vec3 CameraSlide::PositionBetween(float fromX, float toX) const {
  const float t = std::clamp(curve_.Evaluate(1 - remaining_ / duration_), 0.0f, 1.0f);
  return {fromX + (toX - fromX) * t, start_.y, start_.z};
}
