/*
 * Keeps two pointer flags, pressed_ and hovered_, and derives the state and tint from them on
 * request instead of storing a state. Each handler changes one flag and reapplies the tint. Update
 * reapplies it too, which picks up changes to interactable or to a canvas group that raise no
 * event here.
 */
#include "platform/core/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/core/ui/CanvasGroup.h"

namespace Engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(gameObject()); }

SelectionState Selectable::CurrentState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  // Leaving clears only hovered_, so dragging back in before the release looks pressed again.
  return pressed_ && hovered_ ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::OnPointerDown(const PointerEventData& /*eventData*/) {
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData& /*eventData*/) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnPointerEnter(const PointerEventData& /*eventData*/) {
  hovered_ = true;
  ApplyTint();
}

void Selectable::OnPointerExit(const PointerEventData& /*eventData*/) {
  hovered_ = false;
  ApplyTint();
}

void Selectable::OnDisable() {
  // Both flags are dropped so that a press cut short by disabling does not show when the widget is
  // enabled again.
  pressed_ = false;
  hovered_ = false;
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* graphic = targetGraphic.Get();
  if (!graphic) return;
  switch (CurrentState()) {
    case SelectionState::Normal: graphic->tint = colors.normalColor; break;
    case SelectionState::Pressed: graphic->tint = colors.pressedColor; break;
    case SelectionState::Disabled: graphic->tint = colors.disabledColor; break;
  }
}

}  // namespace Engine
