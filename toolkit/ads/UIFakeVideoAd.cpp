#include "toolkit/ads/UIFakeVideoAd.h"

#include "platform/core/Scene.h"

namespace Kesta::Toolkit::Ads {

void UIFakeVideoAd::Show(AdCallback newCallback) {
  gameObject().SetActive(true);
  callback = std::move(newCallback);
  startTime = scene().time().unscaledTime;
  if (gaugeImage) gaugeImage->fillAmount = 0;
}

void UIFakeVideoAd::Update() {
  // Real time, so a paused game does not stop the video.
  const float progress = duration > 0 ? static_cast<float>(scene().time().unscaledTime - startTime) / duration : 1.0f;
  if (gaugeImage) gaugeImage->fillAmount = progress;
  if (finishButton) finishButton->SetActive(progress >= 1);
}

void UIFakeVideoAd::Finish() {
  Deliver(AdResult::Finished);
  gameObject().SetActive(false);
}

void UIFakeVideoAd::Skip() {
  if (!canSkip) return;
  Deliver(AdResult::Skipped);
  gameObject().SetActive(false);
}

void UIFakeVideoAd::Deliver(AdResult result) {
  // Kept until the next Show; a copy, so the callback may start another video.
  if (AdCallback current = callback) current(result);
}

}  // namespace Kesta::Toolkit::Ads
