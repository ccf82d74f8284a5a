#pragma once
// Placing interface elements over points of the game world, and whether the pointer is over a control.
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/ui/RectTransform.h"

namespace Kesta::Toolkit {

class UIUtils {
 public:
  // Puts the element over the world point, measured from the centre of its canvas; its parent is
  // expected to be centred on the canvas. A point behind the main camera leaves it where it is.
  static void AlignToWorldPosition(Engine::Vec3 worldPosition, Engine::RectTransform& uiObjectToAlign);
  static void AlignToWorldObject(const Engine::Transform& worldObject, Engine::RectTransform& uiObjectToAlign);
  // Whether a button, or an element marked UIInputBlocker, is under the screen position (pixels).
  static bool IsInputBlocked(const Engine::Scene& scene, Engine::Vec2 inputPos);
};

}  // namespace Kesta::Toolkit
