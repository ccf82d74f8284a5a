/*
 * Derives the time left from the video's own start and duration each frame, then refreshes the
 * text and animates the card.
 */
#include "toolkit/ads/UIFakeVideoCountdown.h"

#include <cmath>
#include <numbers>
#include <string>

#include "platform/core/Scene.h"

namespace Kesta::Toolkit::Ads {

int UIFakeVideoCountdown::SecondsLeft() const {
  if (!video) return 0;
  const double left = static_cast<double>(video->duration) - (scene().time().unscaledTime - video->startTime);
  // Rounding up keeps 1 on screen until the end: 5 seconds with 1.2 elapsed leaves 3.8, shown as
  // 4.
  return left > 0 ? static_cast<int>(std::ceil(left)) : 0;
}

void UIFakeVideoCountdown::Update() {
  const int left = SecondsLeft();
  if (left != shown_) {
    shown_ = left;
    if (secondsText) secondsText->SetText(std::to_string(left));
    if (countdown) countdown->SetActive(left > 0);
  }
  if (card && swayPeriod > 0) {
    const double t = scene().time().unscaledTime / static_cast<double>(swayPeriod);
    // Only the fraction of the period is kept, before narrowing to float, so precision holds at
    // large times.
    const float phase = static_cast<float>(2 * std::numbers::pi * (t - std::floor(t)));
    card->SetLocalRotation(swayDegrees * std::sin(phase));
    const float pulse = left > 0 ? 1 + 0.04f * std::sin(2 * phase) : 1.0f;
    card->SetLocalScale({pulse, pulse});
  }
}

}  // namespace Kesta::Toolkit::Ads
