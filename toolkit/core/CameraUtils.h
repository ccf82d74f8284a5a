#pragma once
// Frustum arithmetic of a perspective camera: what is visible at a given depth.
#include "platform/core/Camera.h"

namespace Kesta::Toolkit {

class CameraUtils {
 public:
  struct CamBounds {
    float top = 0;
    float bottom = 0;
  };

  static float GetFrustumHeightAtZ(const Engine::Camera& cam, float z);
  static float GetFrustumWidthAtZ(const Engine::Camera& cam, float z);
  static CamBounds GetCamBounds(const Engine::Camera& cam, float z);
  // The camera depth at which width is exactly visible at depth z.
  static float GetCamZForFrustumWidthAtZ(const Engine::Camera& cam, float z, float width);
};

}  // namespace Kesta::Toolkit
