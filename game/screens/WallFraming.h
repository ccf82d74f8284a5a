#pragma once
// Frames the wall being cleaned in the window, whatever its shape: the camera shows enough that
// the whole wall lies between the top and bottom bars of the interface, with room below it for a
// finger (the brush works above the finger) and at its sides; in a wide window, curtains hide the
// neighbouring walls, which cannot be washed. It follows a resized window.
#include "game/flow/CameraSizeMin.h"
#include "game/flow/CoreController.h"
#include "platform/core/Camera.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/RectTransform.h"

class WallFraming final : public Engine::ComponentT<WallFraming> {
 public:
  Engine::Ref<Engine::Camera> camera;
  // The smallest view, as CameraSizeMin gives it; none: the camera's own size.
  Engine::Ref<CameraSizeMin> sizeMin;
  Engine::Ref<CoreController> core;
  Engine::Ref<Engine::RectTransform> topBar;
  Engine::Ref<Engine::RectTransform> bottomBar;
  Engine::Ref<Engine::RectTransform> leftCurtain;
  Engine::Ref<Engine::RectTransform> rightCurtain;
  // World units kept clear around the wall.
  float margin = 0.15f;

  // Half the visible height that frames a wall of these world bounds between rows top and bottom
  // (pixels from the screen's bottom) of a screen, the camera at height cameraY; at least minimum.
  static float OrthographicSizeFor(Engine::Rect wall, float cameraY, Engine::Vec2 screen, float top, float bottom,
                                   float marginSides, float marginBelow, float minimum);

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(camera);
    visit(sizeMin);
    visit(core);
    visit(topBar);
    visit(bottomBar);
    visit(leftCurtain);
    visit(rightCurtain);
  }

 protected:
  void Update() override;

 private:
  void SetCurtains(Engine::Vec2 screen, float size, float wallHalfWidth) const;
};
