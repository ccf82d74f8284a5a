#pragma once
// Fires onHold once when a press is held longer than holdDuration (game time).
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/ui/PointerEvents.h"

namespace Kesta::Toolkit::UI {

class UIHoldButton final : public Engine::ComponentT<UIHoldButton>,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler {
 public:
  float holdDuration = 1;
  Engine::Event<> onHold;
  // Game time of the press (a double like the clock); -1 when not pressed.
  double holdTime = -1;

  void OnPointerDown(const Engine::PointerEventData& eventData) override;
  void OnPointerUp(const Engine::PointerEventData&) override { holdTime = -1; }

 protected:
  void Update() override;
};

}  // namespace Kesta::Toolkit::UI
