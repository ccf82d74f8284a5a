#pragma once
// Shows a graphic while a toggle is off.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/Graphic.h"
#include "platform/core/ui/Toggle.h"

namespace Kesta::Toolkit {

class UIToggleOffGraphic final : public Engine::ComponentT<UIToggleOffGraphic> {
 public:
  Engine::Ref<Engine::Graphic> offGraphic;
  // Taken from its own object when not authored.
  Engine::Ref<Engine::Toggle> toggle;

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(offGraphic);
    visit(toggle);
  }

 protected:
  void Awake() override;
  // A toggle set without notice (restored from the settings) is followed too.
  void Update() override;

 private:
  void Show(bool on);
};

}  // namespace Kesta::Toolkit
