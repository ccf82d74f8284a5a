#pragma once
// Base of the pressable widgets: whether it can be used, and the tint its target graphic takes
// in each state (normal, pressed, disabled). It looks pressed while a press on it lasts and the
// pointer is over it: dragged off, it looks normal again.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/Graphic.h"
#include "platform/core/ui/PointerEvents.h"

namespace Engine {

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

enum class SelectionState { Normal, Pressed, Disabled };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  ColorBlock colors;

  // Its own flag and every canvas group above.
  bool IsInteractable() const;
  SelectionState CurrentState() const;

  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;
  void OnPointerEnter(const PointerEventData& eventData) override;
  void OnPointerExit(const PointerEventData& eventData) override;

  void VisitRefs(RefVisitor& visit) override { visit(targetGraphic); }

 protected:
  void Update() override { ApplyTint(); }
  void OnEnable() override { ApplyTint(); }
  void OnDisable() override;

  void ApplyTint();

 private:
  bool pressed_ = false;
  bool hovered_ = false;
};

}  // namespace Engine
