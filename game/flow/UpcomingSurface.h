#pragma once
// The surface of the section after the one being built, drawn one section early. Sections are
// drawn from the moment they are built, so a surface drawn at build time had its pictures read
// on that frame; drawn early, they are read off the frame while the player cleans. Only the
// moment of the draw moves: each section's surface is still drawn among the level's surfaces.
#include <memory>
#include <vector>

#include "game/definitions/SurfaceDef.h"
#include "platform/core/PictureLoader.h"
#include "platform/core/Prng.h"

class UpcomingSurface {
 public:
  using Candidates = std::vector<std::shared_ptr<const SurfaceDef>>;

  // The surface of the section being built (none without candidates); the one after it is drawn
  // and its pictures hinted at to the loader.
  std::shared_ptr<const SurfaceDef> Take(Engine::Prng& random, const Candidates& candidates,
                                         Engine::PictureLoader& loader);
  // Draws the next one again among new candidates (a level that unlocks surfaces).
  void Redraw(Engine::Prng& random, const Candidates& candidates, Engine::PictureLoader& loader);
  // Nothing drawn yet (a new generator): the next take draws both.
  void Forget() { upcoming_.reset(); }

 private:
  std::shared_ptr<const SurfaceDef> upcoming_;
};
