/*
 * Shows or hides the debug panels according to two flags: whether the panel is open and whether
 * the password lock still holds. Awake sets the lock, hides the panels and wires the controls.
 * Quick taps or a long hold open the panel, and a matching password clears the lock. Changes of
 * visibility go through SetEnabled, which reads passwordLocked, so the lock must be updated before
 * it is called.
 */
#include "toolkit/ui/UIDebugToggle.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Sha256.h"

namespace Kesta::Toolkit::UI {

namespace {
constexpr const char* DigestPrefix = "sha256:";
}  // namespace

double UIDebugToggle::Now() const { return scene().time().unscaledTime; }

void UIDebugToggle::Awake() {
  passwordLocked = true;
  if (password.empty()) {
    Engine::Log::Warning("The debug panel has no password setting: its locked part cannot be opened");
  } else if (password.rfind(DigestPrefix, 0) != 0) {
    Engine::Log::Warning("The debug panel's password setting is no digest (sha256:SALT:HEX): no password opens it");
  }
  SetEnabled(false);
  if (debugToggle) {
    if (auto* button = debugToggle->gameObject().GetComponent<Engine::Button>()) {
      button->onClick.AddListener(*this, [this] { ToggleClicked(); });
    }
  }
  if (Engine::Button* submit = passSumbitButton.Get()) submit->onClick.AddListener(*this, [this] { SubmitPassword(); });
  if (UIHoldButton* hold = holdUnlockButton.Get()) hold->onHold.AddListener(*this, [this] { SetEnabled(true); });
}

void UIDebugToggle::SetEnabled(bool enabled) {
  // While open, exactly one of the locked and password panels is meant to show, as their
  // conditions are opposites; the non-locked panel shows either way.
  if (lockedPanel) lockedPanel->SetActive(enabled && !passwordLocked);
  if (passwordPanel) passwordPanel->SetActive(enabled && passwordLocked);
  if (nonLockedPanel) nonLockedPanel->SetActive(enabled);
  if (Engine::CanvasGroup* control = debugToggle.Get()) {
    // Once unlocked, the control stays visible even with the panel closed, unless
    // forceUnlockHideToggle is set.
    control->alpha = enabled || (!passwordLocked && !forceUnlockHideToggle) ? 1.0f : 0.0f;
  }
  isVisible = enabled;
}

void UIDebugToggle::ToggleClicked() {
  const double now = Now();
  if (isVisible) {
    SetEnabled(false);
  } else if (!passwordLocked) {
    SetEnabled(true);
  } else {
    // A gap longer than maxTryOpenDt starts the count again at 1. With the defaults, taps at 10.0,
    // 10.2, 10.4 and 10.6 s count 1 to 4, and the fourth opens the panel.
    tryOpenCount = now - lastTryOpenTime > maxTryOpenDt ? 1 : tryOpenCount + 1;
    if (tryOpenCount >= tryOpenTapCount) SetEnabled(true);
  }
  lastTryOpenTime = now;
}

void UIDebugToggle::SubmitPassword() {
  if (!passInput) return;
  // During the rest the typed text is neither checked nor cleared. The seconds logged are cut to
  // whole and raised by one, so 12.4 s left reads as 13.
  if (Now() < restUntil_) {
    Engine::Log::Warning("Debug panel: too many wrong passwords; try again in {0} s",
                         static_cast<int>(restUntil_ - Now()) + 1);
    return;
  }
  if (!Matches(passInput->text())) {
    ++wrongPasswords_;
    passInput->SetText("");
    if (wrongPasswords_ >= MaxWrongPasswords) {
      restUntil_ = Now() + WrongPasswordRestSeconds;
      // The count starts afresh, so a full run of wrong passwords is allowed again after the rest.
      wrongPasswords_ = 0;
      Engine::Log::Warning("Debug panel: {0} wrong passwords in a row; the entry rests for {1} s", MaxWrongPasswords,
                           static_cast<int>(WrongPasswordRestSeconds));
    } else {
      Engine::Log::Warning("Debug panel: wrong password");
    }
    return;
  }
  wrongPasswords_ = 0;
  passInput->SetText("");
  passwordLocked = false;
  SetEnabled(true);
}

bool UIDebugToggle::Matches(const std::string& typed) const {
  // "sha256:SALT:HEX"; anything else matches nothing.
  if (password.rfind(DigestPrefix, 0) != 0) return false;
  // The search starts past the prefix, which has a colon of its own.
  const size_t saltEnd = password.find(':', std::char_traits<char>::length(DigestPrefix));
  if (saltEnd == std::string::npos) return false;
  const size_t saltStart = std::char_traits<char>::length(DigestPrefix);
  const std::string salt = password.substr(saltStart, saltEnd - saltStart);
  // The typed text is put through the same digest with the stored salt, and the two whole settings
  // are compared, so the stored one must match DigestSetting's output character for character.
  return Engine::ConstantTimeEquals(DigestSetting(salt, typed), password);
}

std::string UIDebugToggle::DigestSetting(const std::string& salt, const std::string& secret) {
  return std::string(DigestPrefix) + salt + ":" + Engine::Sha256Hex(salt + secret);
}

}  // namespace Kesta::Toolkit::UI
