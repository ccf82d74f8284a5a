#pragma once
// Moves an interface element to a target element along two curves (x and y progress over
// normalised time), starting by itself when switched on; optionally hands it back to the pool.
#include "platform/core/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/ui/RectTransform.h"
#include "toolkit/pooling/PooledObjectListener.h"

namespace Kesta::Toolkit::UI {

class UIMoveToTarget final : public Engine::ComponentT<UIMoveToTarget>, public PooledObjectListener {
 public:
  Engine::Ref<Engine::RectTransform> target;
  float initialDelay = 0;
  float animDuration = 1;
  Engine::AnimationCurve xCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  Engine::AnimationCurve yCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  bool autoStart = true;
  bool destroyOnEnd = false;

  void StartMove();

  void OnRelease() override {}
  void OnReset() override {}

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(rectTransform);
    visit(target);
  }

 protected:
  void OnEnable() override { StartMove(); }
  void Start() override;

 private:
  Engine::Routine Move();

  Engine::Ref<Engine::RectTransform> rectTransform;
};

}  // namespace Kesta::Toolkit::UI
