#pragma once
// The clean dispatcher: the surfaces that may be cleaned right now, and every brush stamp applied
// to each of them.
#include <vector>

#include "game/cleaning/CleanableSurface.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class CleanController final : public Engine::ComponentT<CleanController> {
 public:
  std::vector<Engine::Ref<CleanableSurface>> toClean;
  // The plane every cleaner's spray bounces on.
  Engine::Ref<Engine::Transform> ground;

  // Each surface becomes all dirty again.
  void Reset(const std::vector<CleanableSurface*>& surfaces);
  bool CleanablePosition(Engine::Vec3 pos, float width, float height) const;
  int CleanAt(Engine::Vec3 pos, int width, int height);

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(toClean);
    visit(ground);
  }
};
