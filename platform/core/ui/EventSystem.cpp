/*
 * Hit-tests the pointer against the scene's canvases and sends the results to handler components.
 * HitPress runs from the scene input's hit test and only remembers what was hit; the next Update
 * that sees the pointer down turns this into a press and a selection. While the press is held,
 * Update follows the pointer with enter and exit, and at the release it sends up, then possibly a
 * click, then exit. Handlers are looked up from the hit object upwards, so a hit on a child
 * reaches the widget that contains it.
 */
#include "platform/core/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/Graphic.h"
#include "platform/core/ui/RectTransform.h"

namespace Engine {

namespace {

std::vector<EventSystem*>& Registry() {
  static std::vector<EventSystem*> systems;
  return systems;
}

template <class Handler>
bool Handles(const GameObject& object) {
  return std::any_of(object.components().begin(), object.components().end(), [](const auto& component) {
    return component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get());
  });
}

// The object itself or the nearest one above it with an enabled handler.
template <class Handler>
GameObject* HandlerObject(GameObject* object) {
  for (GameObject* current = object; current; current = current->parent()) {
    if (Handles<Handler>(*current)) return current;
  }
  return nullptr;
}

template <class Handler, class Call>
void Send(GameObject& object, Call call) {
  // Handlers are gathered before the first call, so a handler that adds components does so after
  // the loop over components() has ended.
  std::vector<Handler*> handlers;
  for (const auto& component : object.components()) {
    if (!component->isActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<Handler*>(component.get())) handlers.push_back(handler);
  }
  for (Handler* handler : handlers) call(*handler);
}

}  // namespace

EventSystem* EventSystem::Current(const Scene& scene) {
  // Searched from the back, so the system enabled last is the current one.
  for (auto it = Registry().rbegin(); it != Registry().rend(); ++it) {
    if (&(*it)->scene() == &scene) return *it;
  }
  return nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Scene& scene, Vec2 screenPoint) {
  std::vector<RaycastResult> hits;
  std::vector<Canvas*> canvases = Canvas::Enabled(scene);
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    const std::vector<Graphic*>& graphics = (*canvas)->Graphics();
    const std::vector<RectTransform*>& elements = (*canvas)->Elements();
    // Later elements are drawn in front, so both the canvases and their graphics are walked
    // backwards. The test lowers i before the body uses it, which ends the unsigned count at 0.
    for (size_t i = graphics.size(); i-- > 0;) {
      Graphic* graphic = graphics[i];
      if (!graphic || !graphic->raycastTarget) continue;
      if (!elements[i]->ContainsScreenPoint(screenPoint) || !graphic->Raycast(screenPoint)) continue;
      hits.push_back({&graphic->gameObject(), graphic, *canvas});
    }
  }
  return hits;
}

void EventSystem::OnEnable() {
  Registry().push_back(this);
  // Replaces the hit test of a system enabled earlier, in step with Current, which now returns
  // this one.
  scene().input().SetInterfaceHitTest([this](Vec2 screenPoint) { return HitPress(screenPoint); });
}

void EventSystem::OnDisable() {
  // Must come before the Current call below, which could otherwise hand the hit test back to this
  // system.
  std::erase(Registry(), this);
  pressed_ = nullptr;
  hovered_ = nullptr;
  pressPending_ = false;
  if (EventSystem* other = Current(scene())) {
    scene().input().SetInterfaceHitTest([other](Vec2 screenPoint) { return other->HitPress(screenPoint); });
  } else {
    scene().input().SetInterfaceHitTest(nullptr);
  }
}

bool EventSystem::HitPress(Vec2 screenPoint) {
  const std::vector<RaycastResult> hits = RaycastAll(scene(), screenPoint);
  pressHit_ = hits.empty() ? nullptr : hits.front().gameObject;
  pressPosition_ = screenPoint;
  // Update clears this, so one reported press is acted on once. The return value tells the input
  // whether the interface was hit.
  pressPending_ = true;
  return !hits.empty();
}

void EventSystem::Update() {
  const Input& input = scene().input();
  PointerEventData eventData;
  eventData.position = input.PointerPosition();
  eventData.pressPosition = pressPosition_;
  if (input.GetPointerDown() && pressPending_) {
    pressPending_ = false;
    GameObject* hit = pressHit_.Get();
    eventData.pointerCurrentRaycast = hit;
    GameObject* downTarget = HandlerObject<IPointerDownHandler>(hit);
    // A widget that handles only clicks still holds the press, so Release can later match the
    // click against it.
    GameObject* press = downTarget ? downTarget : HandlerObject<IPointerClickHandler>(hit);
    pressed_ = press;
    // A press that no widget handles clears the selection, which is how a focused InputField
    // learns that it lost the focus.
    selected_ = press;
    eventData.pointerPress = press;
    Hover(press ? hit : nullptr, eventData);
    if (downTarget) Send<IPointerDownHandler>(*downTarget, [&](auto& handler) { handler.OnPointerDown(eventData); });
  } else if (input.GetPointer() && pressed_) {
    // Tested afresh in each update while the press lasts, since the pointer or the elements may
    // have moved.
    const std::vector<RaycastResult> hits = RaycastAll(scene(), eventData.position);
    eventData.pointerCurrentRaycast = hits.empty() ? nullptr : hits.front().gameObject;
    eventData.pointerPress = pressed_.Get();
    Hover(eventData.pointerCurrentRaycast, eventData);
  }
  // Not an else branch: a press and release seen in the same update still send down, up and click
  // in order.
  if (input.GetPointerUp()) {
    Release(eventData);
    Hover(nullptr, eventData);
  }
}

void EventSystem::Hover(GameObject* hit, const PointerEventData& eventData) {
  // Only an object with an enter handler can become hovered_, so an exit handler on an object
  // without one is not told.
  GameObject* target = HandlerObject<IPointerEnterHandler>(hit);
  GameObject* left = hovered_.Get();
  if (target == left) return;
  // Stored before the notifications go out, so handlers run with the new state in place.
  hovered_ = target;
  if (left && Handles<IPointerExitHandler>(*left)) {
    Send<IPointerExitHandler>(*left, [&](auto& handler) { handler.OnPointerExit(eventData); });
  }
  if (target) Send<IPointerEnterHandler>(*target, [&](auto& handler) { handler.OnPointerEnter(eventData); });
}

void EventSystem::Release(const PointerEventData& pressData) {
  GameObject* press = pressed_.Get();
  // Cleared first, so pressedGameObject() already gives nothing inside the up and click handlers.
  pressed_ = nullptr;
  if (!press) return;
  PointerEventData eventData = pressData;
  const std::vector<RaycastResult> hits = RaycastAll(scene(), eventData.position);
  eventData.pointerCurrentRaycast = hits.empty() ? nullptr : hits.front().gameObject;
  eventData.pointerPress = press;
  if (Handles<IPointerUpHandler>(*press)) {
    Send<IPointerUpHandler>(*press, [&](auto& handler) { handler.OnPointerUp(eventData); });
  }
  // Compares widgets, not graphics: pressing a button's label and releasing over its background
  // still clicks. The hit was taken before OnPointerUp ran, so what that handler moves does not
  // change the outcome.
  if (HandlerObject<IPointerClickHandler>(eventData.pointerCurrentRaycast) == press) {
    Send<IPointerClickHandler>(*press, [&](auto& handler) { handler.OnPointerClick(eventData); });
  }
}

}  // namespace Engine
