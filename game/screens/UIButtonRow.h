#pragma once
// Lines up the buttons of a row that are switched on, side by side and centred: a button alone
// stands in the middle instead of beside an empty place.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/RectTransform.h"

class UIButtonRow final : public Engine::ComponentT<UIButtonRow> {
 public:
  // In their order from left to right.
  std::vector<Engine::Ref<Engine::RectTransform>> buttons;
  float spacing = 50;

  void Arrange();

  void VisitRefs(Engine::RefVisitor& visit) override {
    for (auto& button : buttons) visit(button);
  }

 protected:
  void Update() override { Arrange(); }
};
