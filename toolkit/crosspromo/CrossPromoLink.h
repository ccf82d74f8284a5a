/*
 * Keeps one game's links beside the button that opens them and the event that reports the tap, all
 * as public fields.
 */
#pragma once
// A plain button that opens one promoted game's page.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/Button.h"
#include "toolkit/crosspromo/CrossPomoEvent.h"

namespace Kesta::Toolkit::CrossPromo {

class CrossPromoLink final : public Engine::ComponentT<CrossPromoLink> {
 public:
  std::string androidLink;
  std::string iosLink;
  // Used as the web argument of LinkForPlatform, so it opens on every platform but Android and
  // iPhone.
  std::string winLink;
  Engine::Ref<Engine::Button> button;
  CrossPomoEvent onClickCrossPromo;

  void VisitRefs(Engine::RefVisitor& visit) override { visit(button); }

 protected:
  void Awake() override;

 private:
  void OpenLink();
};

}  // namespace Kesta::Toolkit::CrossPromo
