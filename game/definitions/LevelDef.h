#pragma once
// One player level: how many sections it has and which surfaces it unlocks.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/definitions/SurfaceDef.h"

class LevelDef {
 public:
  int32_t sectionCount = 0;
  std::vector<std::shared_ptr<const SurfaceDef>> newSurfaces;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("sectionCount", self.sectionCount);
    visit("newSurfaces", self.newSurfaces);
  }
};
