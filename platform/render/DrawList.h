#pragma once
// What one camera sees this frame, in drawing order: sprite renderers and particle systems sorted
// by sorting layer, order, depth (farther first) and hierarchy; each masked renderer with the
// masks that act on it. Knows no GPU, so the ordering rules can be tested on their own.
#include <string>
#include <vector>

#include "platform/core/ParticleSystem.h"
#include "platform/core/Scene.h"
#include "platform/core/SpriteRenderer.h"

namespace Engine {

class Camera;

// Sorting layers by name, back to front. An unknown name sorts as "Default" (warned once).
class SortingLayers {
 public:
  explicit SortingLayers(std::vector<std::string> namesBackToFront = {"Default"});
  int Rank(const std::string& name) const;
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
  int defaultRank_ = 0;
  mutable std::vector<std::string> warned_;
};

struct DrawItem {
  const SpriteRenderer* sprite = nullptr;       // one of these two is set
  const ParticleSystem* particles = nullptr;
  // Masks acting on a masked sprite renderer; index into DrawList::maskGroups, -1 when none.
  int maskGroup = -1;
  int layer = 0;  // the sorting layer's rank
};

struct DrawList {
  std::vector<DrawItem> items;
  std::vector<std::vector<const SpriteMask*>> maskGroups;

  // The active, enabled renderers and particle systems of the scene whose object layer the camera draws.
  static DrawList Collect(const Scene& scene, const Camera& camera, const SortingLayers& layers);
};

}  // namespace Engine
