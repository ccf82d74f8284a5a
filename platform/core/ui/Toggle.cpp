/*
 * Routes a click through SetIsOn, which stores the value, shows or hides the checkmark and then
 * tells listeners. Enabling refreshes the checkmark as well, so a directly authored isOn becomes
 * visible.
 */
#include "platform/core/ui/Toggle.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn) return;
  // State and checkmark are updated first, so listeners already see the new value.
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn = on;
  ShowCheckmark();
}

void Toggle::OnPointerClick(const PointerEventData& /*eventData*/) {
  if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn);
}

void Toggle::VisitRefs(RefVisitor& visit) {
  Selectable::VisitRefs(visit);
  visit(graphic);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowCheckmark();
}

void Toggle::ShowCheckmark() {
  if (Graphic* checkmark = graphic.Get()) checkmark->SetEnabled(isOn);
}

}  // namespace Engine
