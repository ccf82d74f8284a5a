#pragma once
// The stand-in video's moving picture and countdown: the whole seconds left of the video, and a
// card that sways and pulses while it runs, so the panel reads as a video playing.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/RectTransform.h"
#include "toolkit/ads/UIFakeVideoAd.h"
#include "toolkit/localization/TextWrapper.h"

namespace Kesta::Toolkit::Ads {

class UIFakeVideoCountdown final : public Engine::ComponentT<UIFakeVideoCountdown> {
 public:
  Engine::Ref<UIFakeVideoAd> video;
  Engine::Ref<TextWrapper> secondsText;
  // Hidden once the video is over.
  Engine::Ref<Engine::GameObject> countdown;
  Engine::Ref<Engine::RectTransform> card;
  // Degrees of the card's sway and its period in seconds.
  float swayDegrees = 6;
  float swayPeriod = 1.6f;

  // Whole seconds left, rounded up; 0 once the video is over.
  int SecondsLeft() const;

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(video);
    visit(secondsText);
    visit(countdown);
    visit(card);
  }

 protected:
  void Update() override;

 private:
  int shown_ = -1;
};

}  // namespace Kesta::Toolkit::Ads
