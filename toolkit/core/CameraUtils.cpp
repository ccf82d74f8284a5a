/*
 * Builds on one relation: visible height is twice the distance times the tangent of half the
 * vertical field of view. Width follows from the aspect ratio.
 */
#include "toolkit/core/CameraUtils.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace Kesta::Toolkit {

namespace {

constexpr float DegreesToRadians = 0.017453292f;

float HalfFovTangent(const Engine::Camera& cam) { return std::tan(cam.fieldOfView * 0.5f * DegreesToRadians); }

}  // namespace

float CameraUtils::GetFrustumHeightAtZ(const Engine::Camera& cam, float z) {
  // At 90 degrees the tangent is 1, so a distance of 10 shows a height of 20.
  return std::fabs(cam.transform().position().z - z) * 2.0f * HalfFovTangent(cam);
}

float CameraUtils::GetFrustumWidthAtZ(const Engine::Camera& cam, float z) {
  return GetFrustumHeightAtZ(cam, z) * cam.Aspect();
}

CameraUtils::CamBounds CameraUtils::GetCamBounds(const Engine::Camera& cam, float z) {
  const float half = GetFrustumHeightAtZ(cam, z) / 2.0f;
  const float y = cam.transform().position().y;
  return {y + half, y - half};
}

float CameraUtils::GetCamZForFrustumWidthAtZ(const Engine::Camera& cam, float z, float width) {
  // The minus sign puts the camera on the lower-z side: z 0, width 40, aspect 2 and 90 degrees
  // give -10.
  return z + width / (HalfFovTangent(cam) * -2.0f * cam.Aspect());
}

}  // namespace Kesta::Toolkit
