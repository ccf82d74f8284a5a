#pragma once
// Panels grouped so that while one is open the others are hidden.
#include <vector>

#include "game/screens/UIToggleMenu.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class UIToggleGroup final : public Engine::ComponentT<UIToggleGroup> {
 public:
  std::vector<Engine::Ref<UIToggleMenu>> subMenus;

  void OnToggleMenu(const UIToggleMenu& menu, bool open);
  void HideAll();
  bool AnyOpen() const;

  void VisitRefs(Engine::RefVisitor& visit) override {
    for (auto& menu : subMenus) visit(menu);
  }

 protected:
  void Awake() override;
};
