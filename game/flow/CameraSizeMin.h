#pragma once
// Sizes its object's camera on the first frame so that at least sizeMin.x world units show on
// each side of the centre horizontally and sizeMin.y vertically, whatever the screen's shape.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class CameraSizeMin final : public Engine::ComponentT<CameraSizeMin> {
 public:
  Engine::Vec2 sizeMin;

  // Half the visible height for a screen of that many pixels.
  static float OrthographicSizeFor(Engine::Vec2 sizeMin, Engine::Vec2 screenSize);

 protected:
  void Start() override;
};
