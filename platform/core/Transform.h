#pragma once
// Placement of a scene object: local position, rotation about the depth axis and scale, relative
// to the parent. The hierarchy itself is kept by the scene objects.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Engine {

class Transform final : public ComponentT<Transform> {
 public:
  Vec3 localPosition;
  float localAngle = 0;  // degrees about the depth axis, counter-clockwise
  Vec3 localScale{1, 1, 1};

  Vec3 position() const;
  void SetPosition(Vec3 world);
  float angle() const;
  void SetAngle(float worldDegrees);
  Vec3 lossyScale() const;

  Transform* parent() const;
  // Keeps the local placement unless told to keep the world one.
  void SetParent(Transform* parent, bool worldPositionStays = false);
  Transform& GetChild(int index) const;
  // Moves the object among its siblings (clamped to their range); later siblings are drawn on top.
  void SetSiblingIndex(int index);

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
};

}  // namespace Engine
