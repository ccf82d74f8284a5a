/*
 * Moves its object to the midpoint of two transforms, once per call to Place, so it does not
 * follow them afterwards.
 */
#pragma once
// Puts its object halfway between two others.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Kesta::Toolkit {

class PlaceBetween final : public Engine::ComponentT<PlaceBetween> {
 public:
  Engine::Ref<Engine::Transform> obj1;
  Engine::Ref<Engine::Transform> obj2;

  void Place() {
    const Engine::Transform* a = obj1.Get();
    const Engine::Transform* b = obj2.Get();
    // With either end missing the object keeps its position. Otherwise (0, 0, 0) and (4, 2, 0)
    // give (2, 1, 0).
    if (!a || !b) return;
    const Engine::Vec3 p = a->position();
    const Engine::Vec3 q = b->position();
    transform().SetPosition({(p.x + q.x) * 0.5f, (p.y + q.y) * 0.5f, (p.z + q.z) * 0.5f});
  }

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(obj1);
    visit(obj2);
  }
};

}  // namespace Kesta::Toolkit
