#pragma once
// Keeps an interface element over a fixed point of the game world.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/ui/RectTransform.h"

namespace Kesta::Toolkit {

class UIAlignToWorldPosition final : public Engine::ComponentT<UIAlignToWorldPosition> {
 public:
  Engine::Vec3 targetPosition;
  bool keepAligned = false;

  void AlignNow();

  void VisitRefs(Engine::RefVisitor& visit) override { visit(rectTransform); }

 protected:
  void Start() override;
  void Update() override {
    if (keepAligned) AlignNow();
  }

 private:
  Engine::Ref<Engine::RectTransform> rectTransform;
};

}  // namespace Kesta::Toolkit
