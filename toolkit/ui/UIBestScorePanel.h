#pragma once
// A panel placed at a world position, showing a score.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "toolkit/ui/UIIncrementableCounter.h"

class UIBestScorePanel final : public Engine::ComponentT<UIBestScorePanel> {
 public:
  Engine::Ref<Kesta::Toolkit::UI::UIIncrementableCounter> scoreCounter;

  void Setup(Engine::Vec3 position, int score);

  void VisitRefs(Engine::RefVisitor& visit) override { visit(scoreCounter); }
};
