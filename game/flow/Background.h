#pragma once
// The backdrop of one section; its animation marks a cleaned wall and a cleaned level.
#include "platform/core/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Background final : public Engine::ComponentT<Background> {
 public:
  static constexpr const char* ResetTrigger = "reset";
  static constexpr const char* CleanLevelTrigger = "CleanLevel";
  static constexpr const char* CleanWallTrigger = "CleanWall";

  Engine::Ref<Engine::Animator> animator;

  void Reset() { Fire(ResetTrigger); }
  void LevelCleaned() { Fire(CleanLevelTrigger); }
  void WallCleaned() { Fire(CleanWallTrigger); }

  void VisitRefs(Engine::RefVisitor& visit) override { visit(animator); }

 private:
  void Fire(const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
  }
};
