#pragma once
// An entry of the fixed debug cycle of surfaces.
#include <cstdint>
#include <memory>

#include "game/definitions/SurfaceDef.h"

class DebugSurfaceDef {
 public:
  std::shared_ptr<const SurfaceDef> surface;
  int32_t stickersCount = 0;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("surface", self.surface);
    visit("stickersCount", self.stickersCount);
  }
};
