/*
 * Times a press from pointer down and fires once it outlasts holdDuration, clearing holdTime first
 * so that holding on does not fire again.
 */
#include "toolkit/ui/UIHoldButton.h"

#include "platform/core/Scene.h"

namespace Kesta::Toolkit::UI {

void UIHoldButton::OnPointerDown(const Engine::PointerEventData&) { holdTime = scene().time().time; }

void UIHoldButton::Update() {
  if (holdTime >= 0 && scene().time().time - holdTime > holdDuration) {
    holdTime = -1;
    onHold.Invoke();
  }
}

}  // namespace Kesta::Toolkit::UI
