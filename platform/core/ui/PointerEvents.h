#pragma once
// The pointer notifications the event system sends; a component receives them by implementing the
// matching interface. Down and up go to the object the press landed on (or the nearest one above
// it that handles them); a click goes to that object when the release is over it too. While a
// press on the interface lasts, enter and exit tell when the pointer moves onto or off an object.
#include "platform/core/Math.h"

namespace Engine {

class GameObject;

struct PointerEventData {
  Vec2 position;       // screen pixels, origin bottom-left
  Vec2 pressPosition;  // where the press began
  // The front-most object hit under the pointer now (nothing when none).
  GameObject* pointerCurrentRaycast = nullptr;
  // The object that received the press.
  GameObject* pointerPress = nullptr;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& eventData) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& eventData) = 0;
};

}  // namespace Engine
