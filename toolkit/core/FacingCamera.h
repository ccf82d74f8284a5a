#pragma once
// A billboard: turns with the main camera every frame.
#include "platform/core/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace Kesta::Toolkit {

class FacingCamera final : public Engine::ComponentT<FacingCamera> {
 protected:
  void Update() override {
    if (const Engine::Camera* camera = Engine::Camera::Main(scene())) transform().SetAngle(camera->transform().angle());
  }
};

}  // namespace Kesta::Toolkit
