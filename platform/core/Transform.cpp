/*
 * Stores position, angle and scale relative to the parent and works out world values on each call
 * by walking up the parents, with nothing cached. Setters take a world value and convert it back
 * through the parent. The tree itself belongs to the game objects: parent() reads it there, and a
 * change of parent goes through the scene.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace Engine {

namespace {

// Turns about the z axis and leaves z alone: (1, 0) by 90 degrees becomes (0, 1).
Vec3 Rotate(Vec3 v, float degrees) {
  if (degrees == 0) return v;
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A zero scale flattens its axis and has no inverse; 0 keeps infinities and NaN out of the
// positions.
float SafeDivide(float value, float by) { return by == 0 ? 0 : value / by; }

}  // namespace

Transform* Transform::parent() const {
  GameObject* parentObject = gameObject().parent();
  return parentObject ? &parentObject->transform() : nullptr;
}

// Scale, then rotation, then offset, then the same in each parent. With scale 2, angle 90 and
// position (5, 0), the point (1, 0) goes to (2, 0), (0, 2) and (5, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
  const Vec3 inParent = localPosition + Rotate(Scale(local, localScale), localAngle);
  const Transform* up = parent();
  return up ? up->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse order, so the outermost parent comes first.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Transform* up = parent();
  const Vec3 inParent = up ? up->InverseTransformPoint(world) : world;
  const Vec3 unrotated = Rotate(inParent - localPosition, -localAngle);
  return {SafeDivide(unrotated.x, localScale.x), SafeDivide(unrotated.y, localScale.y),
          SafeDivide(unrotated.z, localScale.z)};
}

Vec3 Transform::position() const {
  const Transform* up = parent();
  return up ? up->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
  const Transform* up = parent();
  localPosition = up ? up->InverseTransformPoint(world) : world;
}

// A plain sum, not wrapped: 350 under a parent at 20 gives 370.
float Transform::angle() const {
  const Transform* up = parent();
  return up ? up->angle() + localAngle : localAngle;
}

void Transform::SetAngle(float worldDegrees) {
  const Transform* up = parent();
  localAngle = up ? worldDegrees - up->angle() : worldDegrees;
}

Vec3 Transform::lossyScale() const {
  const Transform* up = parent();
  return up ? Scale(up->lossyScale(), localScale) : localScale;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* target = newParent ? &newParent->gameObject() : nullptr;
  // A loop in the tree would make every walk up the parents endless.
  if (target == &gameObject() || (target && target->IsChildOf(gameObject()))) {
    Log::Error("Cannot parent {0} under itself or its own child", gameObject().name);
    return;
  }
  // Read before the move, since both depend on the present parent. Scale is not restored, so the
  // world size can change under a scaled parent.
  const Vec3 worldPosition = position();
  const float worldAngle = angle();
  scene().Reparent(gameObject(), target);
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetAngle(worldAngle);
  }
}

void Transform::SetSiblingIndex(int index) {
  GameObject* parentObject = gameObject().parent();
  // An object without a parent keeps its place.
  if (!parentObject) return;
  auto& siblings = parentObject->children_;
  const auto slot = std::find_if(siblings.begin(), siblings.end(), [&](const auto& owned) { return owned.get() == &gameObject(); });
  const auto from = slot - siblings.begin();
  // A negative index means first, and one past the end means last.
  const auto to = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(siblings.size()) - 1);
  // Rotating just the span between the slots keeps the others in order: moving A to 2 in A B C D
  // gives B C A D.
  if (from < to) std::rotate(slot, slot + 1, siblings.begin() + to + 1);
  if (from > to) std::rotate(siblings.begin() + to, slot, slot + 1);
}

Transform& Transform::GetChild(int index) const {
  // A negative index turns into a huge size_t, which at() rejects by throwing.
  return gameObject().children().at(static_cast<size_t>(index))->transform();
}

}  // namespace Engine
