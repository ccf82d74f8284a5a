/*
 * Asks for consent and hands the choice back as true, false or nothing. Open stores the caller's
 * function and shows the dialog. Both buttons and Dismiss end in Answer, which hides the dialog
 * and then calls that function.
 */
#include "game/services/UIConsentDialog.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "toolkit/localization/LocalizationManager.h"

using Kesta::Toolkit::Localization::LocalizationManager;

void UIConsentDialog::Awake() {
  if (!acceptButton || !declineButton) {
    Engine::Log::Error("The consent dialog {0} misses a button: it cannot be answered", gameObject().name);
    return;
  }
  acceptButton->onClick.AddListener(*this, [this] { Answer(true); });
  declineButton->onClick.AddListener(*this, [this] { Answer(false); });
}

void UIConsentDialog::Open(std::optional<bool> current, std::function<void(std::optional<bool> consented)> answer) {
  answer_ = std::move(answer);
  if (currentAnswer) {
    // Without an earlier answer the line is hidden; an earlier refusal, false, fills
    // privacy.current with the text of privacy.decline.
    currentAnswer->gameObject().SetActive(current.has_value());
    if (current) {
      currentAnswer->SetText(Engine::Format(LocalizationManager::LocalizeWithInstance(scene(), "privacy.current"),
                                            LocalizationManager::LocalizeWithInstance(scene(), *current ? "privacy.accept" : "privacy.decline")));
    }
  }
  gameObject().SetActive(true);
}

bool UIConsentDialog::IsOpen() const { return gameObject().activeSelf(); }

void UIConsentDialog::Dismiss() {
  if (IsOpen()) Answer(std::nullopt);
}

void UIConsentDialog::Answer(std::optional<bool> consented) {
  // A second tap in the same frame finds the answer given.
  std::function<void(std::optional<bool>)> answer = std::move(answer_);
  // A moved-from std::function may still hold its target, so it is cleared by hand. Clearing and
  // hiding come before the call, so the callback can open the dialog again.
  answer_ = nullptr;
  gameObject().SetActive(false);
  if (answer) answer(consented);
}
