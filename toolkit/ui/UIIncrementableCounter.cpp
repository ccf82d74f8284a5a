/*
 * Shows an integer and moves it towards a target in Update. SetTargetValue records the start time
 * and the value then on screen; Update interpolates between that value and the target once the
 * delay has passed. What is shown goes through SetCurrentValue, which stores the number and
 * formats it, so a language change only has to set the same value again.
 */
#include "toolkit/ui/UIIncrementableCounter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "toolkit/localization/LocalizationManager.h"
#include "toolkit/ui/NumberFormat.h"

namespace Kesta::Toolkit::UI {

namespace {

// Truncated toward zero; a float beyond the 64-bit range stops at its ends.
int64_t Truncated(float value) {
  // This is 2^63, one above the largest 64-bit integer, so a float equal to it must already be
  // caught. NaN fails to equal itself and becomes 0.
  constexpr float limit = 9.2233720368547758e18f;
  if (!(value == value)) return 0;
  if (value >= limit) return std::numeric_limits<int64_t>::max();
  if (value <= -limit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

}  // namespace

void UIIncrementableCounter::Start() {
  if (!localized) return;
  if (Localization::LocalizationManager* manager = Localization::LocalizationManager::Instance(scene())) {
    manager->OnLangChanged.AddListener(*this, [this] { SetCurrentValue(currentValue); });
  }
}

void UIIncrementableCounter::OnEnable() {
  if (localized) SetCurrentValue(currentValue);
}

void UIIncrementableCounter::Init(int64_t value) {
  targetValue = value;
  SetCurrentValue(value);
}

void UIIncrementableCounter::SetTargetValue(int64_t value) {
  // Repeating the same target leaves a running count alone instead of restarting its delay.
  if (value == targetValue) return;
  if (animator && animator->gameObject().activeSelf()) {
    if (value > targetValue) {
      animator->ResetTrigger("Decrement");
      animator->SetTrigger("Increment");
    } else {
      animator->ResetTrigger("Increment");
      animator->SetTrigger("Decrement");
    }
  }
  targetValue = value;
  lastTargetChangeTime = scene().time().unscaledTime;
  // Counting starts from the number on screen, so a new target in mid-count causes no jump.
  lastTargetChangeValue = currentValue;
}

void UIIncrementableCounter::Update() {
  if (targetValue == currentValue) return;
  const float elapsed = static_cast<float>(scene().time().unscaledTime - lastTargetChangeTime);
  // Ends on the exact integer, which a float might not hold. It also catches an incDuration of 0
  // before the division below.
  if (elapsed >= delay + incDuration) {
    SetCurrentValue(targetValue);
  } else if (elapsed >= delay) {
    const float t = std::clamp((elapsed - delay) / incDuration, 0.0f, 1.0f);
    const float from = static_cast<float>(lastTargetChangeValue);
    const float to = static_cast<float>(targetValue);
    // From 100 to 200 with no delay and an incDuration of 1, 0.25 s in gives t = 0.25 and shows
    // 125.
    SetCurrentValue(Truncated(from + (to - from) * t));
  }
}

void UIIncrementableCounter::SetCurrentValue(int64_t value) {
  currentValue = value;
  if (!text) return;
  if (strFormat.empty()) {
    text->SetText(std::to_string(value));
    return;
  }
  // A counted text takes the form of the number it shows ("1 new city", "2 new cities").
  const std::string format =
      localized ? Localization::LocalizationManager::LocalizePluralWithInstance(scene(), strFormat, value) : strFormat;
  text->SetText(NumberFormat::Format(format, value));
}

}  // namespace Kesta::Toolkit::UI
