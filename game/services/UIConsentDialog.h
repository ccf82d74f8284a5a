#pragma once
// The privacy-consent question of the ad service: shown over everything, answered once by one of
// its two buttons.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/Button.h"

class UIConsentDialog final : public Engine::ComponentT<UIConsentDialog> {
 public:
  Engine::Ref<Engine::Button> acceptButton;
  Engine::Ref<Engine::Button> declineButton;

  // Shows the dialog; the answer comes back once, when the player picks a button.
  void Open(std::function<void(bool consented)> answer);
  bool IsOpen() const;

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(acceptButton);
    visit(declineButton);
  }

 protected:
  void Awake() override;

 private:
  void Answer(bool consented);

  std::function<void(bool)> answer_;
};
