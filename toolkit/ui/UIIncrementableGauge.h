#pragma once
// A bar that fills towards a target fraction at a fixed speed (game time) and rolls over whole
// levels: to full, then from empty (or the reverse when the level goes down).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Image.h"
#include "platform/core/ui/RectTransform.h"

namespace Kesta::Toolkit::UI {

class UIIncrementableGauge final : public Engine::ComponentT<UIIncrementableGauge> {
 public:
  float incSpeed = 1;
  float decSpeed = 1;
  float levelincSpeed = 1;
  Engine::Ref<Engine::RectTransform> gaugeRect;
  Engine::Ref<Engine::Image> gaugeImage;
  float imageMaxFillRatio = 1;
  bool x = false;
  bool y = false;
  bool smoothLevelUp = false;
  bool smoothLevelDown = false;
  int currentLevel = 0;
  int targetLevel = 0;
  float targetValue = 0;

  // May lie outside 0..1; the display clamps it.
  float CurrentValue() const { return currentValue_; }
  void SetTargetValue(float value, int level);
  void QuickResetToLevel(int level, float value);

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(gaugeRect);
    visit(gaugeImage);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetRawValue(float value);
  // Whether the target is reached.
  bool IncValueToTarget(float target, float speed);
  void LevelTransition(bool smooth, int delta, float rollTarget, float afterValue);

  float currentValue_ = 0;
};

}  // namespace Kesta::Toolkit::UI
