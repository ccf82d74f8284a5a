#pragma once
// The privacy-consent question of the ad service: shown over everything with the answer in force
// (if any), answered by one of its two buttons, or closed unanswered by the back key.
#include <functional>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/Button.h"
#include "toolkit/localization/TextWrapper.h"

class UIConsentDialog final : public Engine::ComponentT<UIConsentDialog> {
 public:
  Engine::Ref<Engine::Button> acceptButton;
  Engine::Ref<Engine::Button> declineButton;
  // "Your answer now: ...", shown when the player has answered before.
  Engine::Ref<TextWrapper> currentAnswer;

  // Shows the dialog; the answer comes back once: the button picked, or nothing when closed.
  void Open(std::optional<bool> current, std::function<void(std::optional<bool> consented)> answer);
  bool IsOpen() const;
  // Closes the question without an answer: the one in force stands.
  void Dismiss();

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(acceptButton);
    visit(declineButton);
    visit(currentAnswer);
  }

 protected:
  void Awake() override;

 private:
  void Answer(std::optional<bool> consented);

  std::function<void(std::optional<bool>)> answer_;
};
