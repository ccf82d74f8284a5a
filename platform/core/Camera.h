#pragma once
// An orthographic camera: orthographic size is half the visible height in world units.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Engine {

class Scene;

class Camera final : public ComponentT<Camera> {
 public:
  float orthographicSize = 5;
  Color backgroundColor{0.53f, 0.78f, 0.93f, 1};
  unsigned cullingMask = 0xFFFFFFFFu;  // bit n set: objects of layer n are drawn
  int depth = 0;
  // Vertical field of view in degrees, for the perspective arithmetic of the toolkit.
  float fieldOfView = 60;

  static constexpr const char* MainCameraTag = "MainCamera";
  // The first active camera tagged as main.
  static Camera* Main(const Scene& scene);

  float Aspect() const;  // screen width over height
  // Screen pixels (origin bottom-left) and world, z kept as given.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // Viewport: (0, 0) bottom-left to (1, 1) top-right.
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
};

}  // namespace Engine
