#pragma once
// Keeps an interface element over an object of the game world.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/core/ui/RectTransform.h"

namespace Kesta::Toolkit {

class UIAlignToWorldTarget final : public Engine::ComponentT<UIAlignToWorldTarget> {
 public:
  Engine::Ref<Engine::Transform> target;
  bool keepAligned = false;

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(target);
    visit(rectTransform);
  }

 protected:
  void Start() override;
  void Update() override {
    if (keepAligned) Align();
  }

 private:
  void Align();

  Engine::Ref<Engine::RectTransform> rectTransform;
};

}  // namespace Kesta::Toolkit
