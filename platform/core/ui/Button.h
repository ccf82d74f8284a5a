#pragma once
// A pressable control: onClick fires when a press that began on it is released over it.
#include "platform/core/Event.h"
#include "platform/core/ui/Selectable.h"

namespace Engine {

class Button final : public ComponentT<Button, Selectable>, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace Engine
