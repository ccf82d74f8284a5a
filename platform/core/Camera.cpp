/*
 * Converts points between screen, viewport and world space for a camera looking along z. Screen
 * conversions go through viewport space, so the world arithmetic lives in one pair of methods, and
 * only the camera's position enters it, not its rotation.
 */
#include "platform/core/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace Engine {

namespace {
Vec2 ScreenSizeOf(const Camera& camera) {
  const Vec2 size = camera.scene().input().ScreenSize();
  // A dimension that is zero or negative becomes 1, so the divisions by width and height stay
  // finite.
  return {size.x > 0 ? size.x : 1, size.y > 0 ? size.y : 1};
}
}  // namespace

Camera* Camera::Main(const Scene& scene) {
  for (const auto& root : scene.roots()) {
    for (Camera* camera : root->GetComponentsInChildren<Camera>(false)) {
      // Roots are searched in scene order, so with several tagged cameras the earliest match wins.
      if (camera->isActiveAndEnabled() && camera->gameObject().tag == MainCameraTag) return camera;
    }
  }
  return nullptr;
}

float Camera::Aspect() const {
  const Vec2 size = ScreenSizeOf(*this);
  return size.x / size.y;
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec3 center = transform().position();
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * Aspect();
  // Maps 0..1 to -1..1 around the center. With size 5 and aspect 2, viewport x 0.75 becomes 0.5 *
  // 10, 5 units right of center.
  return {center.x + (viewport.x * 2 - 1) * halfWidth, center.y + (viewport.y * 2 - 1) * halfHeight, viewport.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 center = transform().position();
  const float halfHeight = orthographicSize;
  const float halfWidth = orthographicSize * Aspect();
  return {((world.x - center.x) / halfWidth + 1) * 0.5f, ((world.y - center.y) / halfHeight + 1) * 0.5f, world.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec2 size = ScreenSizeOf(*this);
  return ViewportToWorldPoint({screen.x / size.x, screen.y / size.y, screen.z});
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec2 size = ScreenSizeOf(*this);
  const Vec3 viewport = WorldToViewportPoint(world);
  return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

}  // namespace Engine
