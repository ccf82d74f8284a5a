#pragma once
// Guards the hidden debug panel: a few quick taps on an invisible control open it, a password
// unlocks its locked part. The password setting holds a salted digest, "sha256:SALT:HEX" of
// SALT followed by the password, so that the secret itself is kept nowhere.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/Button.h"
#include "platform/core/ui/CanvasGroup.h"
#include "platform/core/ui/InputField.h"
#include "toolkit/ui/UIHoldButton.h"

namespace Kesta::Toolkit::UI {

class UIDebugToggle final : public Engine::ComponentT<UIDebugToggle> {
 public:
  // Wrong passwords in a row before the entry rests, and how long it rests.
  static constexpr int MaxWrongPasswords = 5;
  static constexpr double WrongPasswordRestSeconds = 30;

  Engine::Ref<Engine::CanvasGroup> debugToggle;
  Engine::Ref<Engine::GameObject> nonLockedPanel;
  Engine::Ref<Engine::GameObject> lockedPanel;
  // This engine has no authoring tool, so the lock always applies.
  bool lockInEditor = true;
  int tryOpenTapCount = 4;
  float maxTryOpenDt = 0.25f;
  Engine::Ref<Engine::GameObject> passwordPanel;
  bool passwordLocked = true;
  std::string password;
  Engine::Ref<UIHoldButton> holdUnlockButton;
  Engine::Ref<Engine::InputField> passInput;
  Engine::Ref<Engine::Button> passSumbitButton;
  bool forceUnlockHideToggle = false;
  double lastTryOpenTime = -1000;
  int tryOpenCount = 0;
  bool isVisible = false;

  void ToggleClicked();
  void SubmitPassword();
  void SetEnabled(bool enabled);
  // Whether a typed text matches the password setting.
  bool Matches(const std::string& typed) const;
  static std::string DigestSetting(const std::string& salt, const std::string& secret);

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(debugToggle);
    visit(nonLockedPanel);
    visit(lockedPanel);
    visit(passwordPanel);
    visit(holdUnlockButton);
    visit(passInput);
    visit(passSumbitButton);
  }

 protected:
  void Awake() override;

 private:
  double Now() const;

  int wrongPasswords_ = 0;
  double restUntil_ = 0;
};

}  // namespace Kesta::Toolkit::UI
