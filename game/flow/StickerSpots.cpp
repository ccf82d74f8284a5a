/*
 * Picks sticker positions by drawing pixels at random until one is far enough from the earlier
 * picks. The picks accumulate in the instance, so it serves a single section.
 */
#include "game/flow/StickerSpots.h"

#include <algorithm>

#include "game/cleaning/Cleaner.h"
#include "toolkit/core/RandomExtensions.h"

using Kesta::Toolkit::RandomExtensions;

StickerSpots::StickerSpots(int radius) : radius_(radius) {
  // Dividing by PPU turns pixels into world units; the square spares FarFromTaken a root.
  const float spacing = 2.0f * static_cast<float>(radius) / Cleaner::PPU;
  minSqrSpacing_ = spacing * spacing;
}

Engine::Vec3 StickerSpots::Take(Engine::Prng& random, const CleanableSurface& surface) {
  Engine::Vec3 spot;
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    // The margin of one radius keeps stickers off the edges.
    const int px = RandomExtensions::MinMax(random, radius_, surface.Width() - radius_);
    const int py = RandomExtensions::MinMax(random, radius_, surface.Height() - radius_);
    spot = Engine::Vec3(surface.PixelToWorldPos(px, py), 0);
    if (FarFromTaken(spot)) break;
  }
  taken_.push_back(spot);
  return spot;
}

bool StickerSpots::FarFromTaken(Engine::Vec3 spot) const {
  return std::all_of(taken_.begin(), taken_.end(),
                     [&](Engine::Vec3 other) { return (other - spot).SqrMagnitude() >= minSqrSpacing_; });
}
