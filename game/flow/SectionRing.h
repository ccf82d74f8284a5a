#pragma once
// The three live sections side by side: the cleaned previous one, the current one and the next
// one, at rest at x = -sectionDeltaX, 0 and +sectionDeltaX, all at height wallY.
#include "game/cleaning/CleanableSurface.h"
#include "game/flow/SectionListeners.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

class SectionRing {
 public:
  // World units between neighbouring sections.
  float sectionDeltaX = 0;
  float wallY = 0;

  Engine::Ref<CleanableSurface> prevSurface;
  Engine::Ref<CleanableSurface> currentSurface;
  Engine::Ref<CleanableSurface> nextSurface;

  // Where the section with this index stands at rest, counted from the current one.
  Engine::Vec3 RestPosition(int index) const;
  // The current section becomes the previous one and the next one current; the slot of the next
  // one is empty until PlaceNext. Gives back the section that left the ring.
  Engine::Ref<CleanableSurface> Advance();
  // Right of the current section, wherever the camera stands.
  void PlaceNext(CleanableSurface& section);
  // Every live section back at its rest position.
  void Align();

  void Listen(const CleanableSurface& section, Engine::Subscription subscription);
  // Back to its pool (or destroyed), without its listeners; its stickers and background go back
  // to their own pools rather than riding along with the wall.
  void Release(CleanableSurface& section);
  // Every instance below the container goes back to its pool and the ring is empty.
  void Clear(Engine::Transform& container);
  // Bumped by Clear: a camera move started before it no longer owns the section it would release.
  unsigned Generation() const { return generation_; }

  void VisitRefs(Engine::RefVisitor& visit);

 private:
  SectionListeners listeners_;
  unsigned generation_ = 0;
};
