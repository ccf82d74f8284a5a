#pragma once
// An integer on screen that counts to each new target over a short time (unscaled time), after an
// optional delay, firing the animator's "Increment" or "Decrement" trigger.
#include <cstdint>
#include <string>

#include "platform/core/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "toolkit/localization/TextWrapper.h"

namespace Kesta::Toolkit::UI {

class UIIncrementableCounter final : public Engine::ComponentT<UIIncrementableCounter> {
 public:
  float delay = 0;
  float incDuration = 0.1f;
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<TextWrapper> text;
  // strFormat names a localisation key of the format rather than the format itself.
  bool localized = false;
  // "{0}"-style format of the value; empty for the plain number.
  std::string strFormat;
  int64_t targetValue = 0;
  int64_t currentValue = 0;
  // Seconds of unscaled time; a double like the clock, so a long session keeps counting.
  double lastTargetChangeTime = 0;
  int64_t lastTargetChangeValue = 0;

  // Shows the value at once, without counting or triggers.
  void Init(int64_t value);
  void SetTargetValue(int64_t value);

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(animator);
    visit(text);
  }

 protected:
  // A localised format follows the language, while shown and when shown again.
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void SetCurrentValue(int64_t value);
};

}  // namespace Kesta::Toolkit::UI
