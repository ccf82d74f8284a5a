#pragma once
// An on/off switch flipped by a click; its checkmark graphic is shown while it is on.
#include "platform/core/Event.h"
#include "platform/core/ui/Selectable.h"

namespace Engine {

class Toggle final : public ComponentT<Toggle, Selectable>, public IPointerClickHandler {
 public:
  // Authored starting state; change it through SetIsOn so that listeners hear of it.
  bool isOn = true;
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEventData& eventData) override;
  void VisitRefs(RefVisitor& visit) override;

 protected:
  void OnEnable() override;

 private:
  void ShowCheckmark();
};

}  // namespace Engine
