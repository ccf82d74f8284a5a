#pragma once
// Fades, disables or makes transparent to the pointer a whole branch of the interface at once.
#include "platform/core/Component.h"

namespace Engine {

class GameObject;

class CanvasGroup final : public ComponentT<CanvasGroup> {
 public:
  float alpha = 1;
  // False makes the widgets below unclickable.
  bool interactable = true;
  // False lets the pointer through the graphics below.
  bool blocksRaycasts = true;
  // The groups above this one stop counting.
  bool ignoreParentGroups = false;

  // The combined effect of the enabled groups on the object and above it.
  static float AlphaAt(const GameObject& object);
  static bool InteractableAt(const GameObject& object);
  static bool BlocksRaycastsAt(const GameObject& object);
};

}  // namespace Engine
