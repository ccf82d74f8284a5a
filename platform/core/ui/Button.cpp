/*
 * Passes a pointer click on to onClick while the button is enabled and interactable.
 */
#include "platform/core/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(const PointerEventData& /*eventData*/) {
  if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace Engine
