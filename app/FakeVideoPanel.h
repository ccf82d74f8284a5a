#pragma once
// The stand-in rewarded video: a full-screen panel (assets/ui/fake_video.json) in front of the
// whole interface, with its moving card, countdown, progress gauge, skip and finish buttons.
#include "platform/core/Scene.h"
#include "toolkit/ads/UIFakeVideoAd.h"

namespace FakeVideoPanel {

// Switched off until a video is shown.
Kesta::Toolkit::Ads::UIFakeVideoAd& Make(Engine::Scene& scene, float duration, bool canSkip);

}  // namespace FakeVideoPanel
