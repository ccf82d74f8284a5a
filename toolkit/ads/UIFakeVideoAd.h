#pragma once
// A full-screen panel that stands in for a rewarded video: a gauge fills over `duration` seconds
// of real time, then the finish button appears; the skip button works only when allowed.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Image.h"
#include "platform/core/Ref.h"
#include "toolkit/ads/AdResult.h"

namespace Kesta::Toolkit::Ads {

class UIFakeVideoAd final : public Engine::ComponentT<UIFakeVideoAd> {
 public:
  AdCallback callback;
  float duration = 5;
  bool canSkip = true;
  Engine::Ref<Engine::Image> gaugeImage;
  Engine::Ref<Engine::GameObject> finishButton;
  double startTime = 0;

  void Show(AdCallback newCallback);
  void Finish();
  void Skip();

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(gaugeImage);
    visit(finishButton);
  }

 protected:
  void Update() override;

 private:
  void Deliver(AdResult result);
};

}  // namespace Kesta::Toolkit::Ads
