#pragma once
// Where the stickers of one section go: random spots of its surface, each at least two sticker
// radii from the spots already taken there, or the last spot drawn when none is far enough.
#include <vector>

#include "game/cleaning/CleanableSurface.h"
#include "platform/core/Math.h"
#include "platform/core/Prng.h"

class StickerSpots {
 public:
  // The radius in surface pixels.
  explicit StickerSpots(int radius);

  // A world point on the surface, remembered for the spots that follow; draws x then y per attempt.
  Engine::Vec3 Take(Engine::Prng& random, const CleanableSurface& surface);

 private:
  static constexpr int Attempts = 300;

  bool FarFromTaken(Engine::Vec3 spot) const;

  int radius_;
  // World units squared.
  float minSqrSpacing_;
  std::vector<Engine::Vec3> taken_;
};
