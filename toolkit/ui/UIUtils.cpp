/*
 * Places interface elements over world points through the main camera and the parent canvas, and
 * answers pointer queries from the event system's raycast; it keeps no state between calls.
 */
#include "toolkit/ui/UIUtils.h"

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/ui/Button.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/EventSystem.h"
#include "toolkit/ui/UIInputBlocker.h"

namespace Kesta::Toolkit {

void UIUtils::AlignToWorldPosition(Engine::Vec3 worldPosition, Engine::RectTransform& uiObjectToAlign) {
  const Engine::Camera* camera = Engine::Camera::Main(uiObjectToAlign.scene());
  Engine::Canvas* canvas = uiObjectToAlign.gameObject().GetComponentInParent<Engine::Canvas>();
  if (!camera || !canvas) return;
  const Engine::Vec3 viewport = camera->WorldToViewportPoint(worldPosition);
  // The camera looks along +z: the depth in front of it.
  const float depth = worldPosition.z - camera->transform().position().z;
  // Written as a negation so that a NaN depth also leaves the element where it is.
  if (!(depth > 0)) return;
  const Engine::Rect area = canvas->rect();
  // Viewport 0.5 is the canvas centre and gives 0. With a canvas 1000 wide, viewport.x 0.75
  // becomes 750 - 500 = 250.
  uiObjectToAlign.SetAnchoredPosition(
      {viewport.x * area.width - area.width / 2, viewport.y * area.height - area.height / 2});
}

void UIUtils::AlignToWorldObject(const Engine::Transform& worldObject, Engine::RectTransform& uiObjectToAlign) {
  AlignToWorldPosition(worldObject.position(), uiObjectToAlign);
}

bool UIUtils::IsInputBlocked(const Engine::Scene& scene, Engine::Vec2 inputPos) {
  for (const Engine::RaycastResult& hit : Engine::EventSystem::RaycastAll(scene, inputPos)) {
    // The loop goes through all hits, so a button lying under a plain image still counts. Hits
    // without an object are skipped.
    if (hit.gameObject && (hit.gameObject->GetComponent<Engine::Button>() || hit.gameObject->GetComponent<UIInputBlocker>())) {
      return true;
    }
  }
  return false;
}

}  // namespace Kesta::Toolkit
