#pragma once
// Top and bottom margins for a screen area on tall displays (from 19:9), read once on the first frame.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/RectTransform.h"

class WideMargins final : public Engine::ComponentT<WideMargins> {
 public:
  static constexpr float minWideRatio = 19.0f / 9.0f;

  float topOffset = 0;
  float bottomOffset = 0;
  float lastWidth = 0;
  float lastHeight = 0;

  void VisitRefs(Engine::RefVisitor& visit) override { visit(rect); }

 protected:
  void Start() override;

 private:
  Engine::Ref<Engine::RectTransform> rect;
};
