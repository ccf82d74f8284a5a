/*
 * Asks a two-button question and returns the choice through a stored callback. Open stores the
 * callback and activates the object; either button leads to Answer, which hides the object and
 * calls back.
 */
#include "game/services/UIConsentDialog.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

void UIConsentDialog::Awake() {
  if (!acceptButton || !declineButton) {
    Engine::Log::Error("The consent dialog {0} misses a button: it cannot be answered", gameObject().name);
    return;
  }
  acceptButton->onClick.AddListener(*this, [this] { Answer(true); });
  declineButton->onClick.AddListener(*this, [this] { Answer(false); });
}

void UIConsentDialog::Open(std::function<void(bool consented)> answer) {
  answer_ = std::move(answer);
  gameObject().SetActive(true);
}

bool UIConsentDialog::IsOpen() const { return gameObject().activeSelf(); }

void UIConsentDialog::Answer(bool consented) {
  // A second tap in the same frame finds the answer given.
  std::function<void(bool)> answer = std::move(answer_);
  answer_ = nullptr;
  // Hidden before the callback runs, so a callback that opens the dialog again leaves it visible.
  gameObject().SetActive(false);
  if (answer) answer(consented);
}
