#include "app/FakeVideoPanel.h"

#include "app/ScreenLayout.h"
#include "platform/core/Image.h"
#include "platform/core/ui/Button.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/RectTransform.h"
#include "toolkit/ads/UIFakeVideoCountdown.h"
#include "toolkit/ui/UIBackClaim.h"

namespace FakeVideoPanel {

namespace {

// In front of every other canvas.
constexpr int FrontOrder = 100;

}  // namespace

Kesta::Toolkit::Ads::UIFakeVideoAd& Make(Engine::Scene& scene, float duration, bool canSkip) {
  using namespace Kesta::Toolkit::Ads;
  Engine::GameObject& panel = scene.CreateObject("UIFakeVideoAd");
  // Off before the components are added, so that they do not start while their fields are still
  // empty.
  panel.SetActive(false);
  panel.AddComponent<Engine::RectTransform>();
  panel.AddComponent<Engine::Canvas>().sortingOrder = FrontOrder;
  Engine::GameObject& layout = ScreenLayout::Build(scene, "fake_video", panel);
  UIFakeVideoAd& video = panel.AddComponent<UIFakeVideoAd>();
  video.duration = duration;
  video.canSkip = canSkip;
  video.gaugeImage = ScreenLayout::Get<Engine::Image>(layout, "Card/Gauge/Fill");
  video.finishButton = ScreenLayout::Find(layout, "Finish");
  // The callbacks share this Ref and test it at each call, so a late press does nothing once the
  // video is gone.
  Engine::Ref<UIFakeVideoAd> ref(&video);
  if (auto* finish = ScreenLayout::Get<Engine::Button>(layout, "Finish")) {
    finish->onClick.AddListener(video, [ref] {
      if (ref) ref->Finish();
    });
  }
  if (Engine::GameObject* skip = ScreenLayout::Find(layout, "Skip")) {
    // The button is hidden when skipping is not allowed, and the video is told the same through
    // canSkip, because Back can reach Skip without the button.
    skip->SetActive(canSkip);
    if (auto* button = skip->GetComponent<Engine::Button>()) {
      button->onClick.AddListener(video, [ref] {
        if (ref) ref->Skip();
      });
    }
  }
  // Back skips what can be skipped and takes a finished video; a video that must be watched stays.
  panel.AddComponent<Kesta::Toolkit::UI::UIBackClaim>().onBack = [ref] {
    if (!ref) return;
    // A visible finish button is the sign that the video is over, so it is asked for first.
    if (ref->finishButton && ref->finishButton->activeSelf()) {
      ref->Finish();
    } else {
      ref->Skip();
    }
  };
  UIFakeVideoCountdown& countdown = panel.AddComponent<UIFakeVideoCountdown>();
  countdown.video = &video;
  countdown.secondsText = ScreenLayout::Get<TextWrapper>(layout, "Card/Countdown/Seconds");
  countdown.countdown = ScreenLayout::Find(layout, "Card/Countdown");
  countdown.card = ScreenLayout::Get<Engine::RectTransform>(layout, "Card/Washer");
  return video;
}

}  // namespace FakeVideoPanel
