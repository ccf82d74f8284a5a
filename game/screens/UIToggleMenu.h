#pragma once
// A panel that opens and closes through its animator ("Open"), and can be hidden ("Visible")
// while another panel of its group is open.
#include "platform/core/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class UIToggleMenu final : public Engine::ComponentT<UIToggleMenu> {
 public:
  class ToggleEvent : public Engine::Event<UIToggleMenu&, bool> {};

  Engine::Ref<Engine::Animator> animator;
  ToggleEvent onToggle;
  bool open = false;

  void SetState(bool isOpen);
  void SetVisible(bool visible);
  // Bound to the panel's button.
  void ToggleState();
  void Close();

  void VisitRefs(Engine::RefVisitor& visit) override { visit(animator); }

 protected:
  void Start() override;
};
