#pragma once
#include <string>

#include "platform/core/Animator.h"
#include "platform/core/Component.h"

namespace Kesta::Toolkit {

// Lets effects shake or flash the main camera through its animator.
class FXCamAnimator final : public Engine::ComponentT<FXCamAnimator> {
 public:
  Engine::Ref<Engine::Animator> animator;
  void Trigger(const std::string& trigger) {
    if (Engine::Animator* alive = animator.Get()) alive->SetTrigger(trigger);
  }
  void VisitRefs(Engine::RefVisitor& visit) override { visit(animator); }
};

}  // namespace Kesta::Toolkit
