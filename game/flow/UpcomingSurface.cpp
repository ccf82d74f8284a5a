#include "game/flow/UpcomingSurface.h"

#include <algorithm>

#include "game/definitions/SurfacePictures.h"
#include "toolkit/core/RandomExtensions.h"

using Kesta::Toolkit::RandomExtensions;

namespace {

// None from no candidates (a definition whose levels unlock nothing is refused by Reset, but a
// level change does not check it).
std::shared_ptr<const SurfaceDef> Draw(Engine::Prng& random, const UpcomingSurface::Candidates& candidates) {
  if (candidates.empty()) return nullptr;
  return candidates[static_cast<size_t>(RandomExtensions::ListIndex(random, candidates))];
}

}  // namespace

std::shared_ptr<const SurfaceDef> UpcomingSurface::Take(Engine::Prng& random, const Candidates& candidates,
                                                        Engine::PictureLoader& loader) {
  const bool drawn = upcoming_ && std::find(candidates.begin(), candidates.end(), upcoming_) != candidates.end();
  std::shared_ptr<const SurfaceDef> taken = drawn ? upcoming_ : Draw(random, candidates);
  Redraw(random, candidates, loader);
  return taken;
}

void UpcomingSurface::Redraw(Engine::Prng& random, const Candidates& candidates, Engine::PictureLoader& loader) {
  upcoming_ = Draw(random, candidates);
  if (upcoming_) SurfacePictures::Prefetch(loader, *upcoming_);
}
