#pragma once
// Turns the primary pointer into interface notifications. Each press is hit-tested against every
// enabled canvas when the backend reports it (so it matches what the player saw); the front-most
// hit receives pointer-down, then pointer-up at the release, and a click when the release is over
// it too. A press that hits anything on the interface is marked taken on the scene's input, so the
// game does not also act on it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/PointerEvents.h"

namespace Engine {

class Canvas;
class GameObject;
class Graphic;
class Scene;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
};

class EventSystem final : public ComponentT<EventSystem> {
 public:
  // The enabled event system of the scene, if any.
  static EventSystem* Current(const Scene& scene);
  // Every raycast-target graphic under the screen point, front-most first: canvases by sorting
  // order, then later elements of a canvas before earlier ones.
  static std::vector<RaycastResult> RaycastAll(const Scene& scene, Vec2 screenPoint);

  // The object the last press selected (the widget it landed on; nothing for a press elsewhere).
  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object) { selected_ = object; }
  // The object holding the current press, if a press is on.
  GameObject* pressedGameObject() const { return pressed_.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool HitPress(Vec2 screenPoint);
  void Release(const PointerEventData& eventData);
  // Sends exit to the object the pointer left and enter to the one it is now over.
  void Hover(GameObject* hit, const PointerEventData& eventData);

  Ref<GameObject> pressHit_;
  Ref<GameObject> hovered_;
  Ref<GameObject> pressed_;
  Ref<GameObject> selected_;
  Vec2 pressPosition_;
  bool pressPending_ = false;
};

}  // namespace Engine
