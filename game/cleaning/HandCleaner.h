#pragma once
// The finger-driven cleaner: works at an offset from the touch, cleans while the touch is held,
// and asks for a small vibration whenever it clears something.
#include "game/cleaning/Cleaner.h"

class HandCleaner final : public Engine::ComponentT<HandCleaner, Cleaner> {
 public:
  // Added to the touch position; the brush works at the offset point.
  Engine::Vec2 delta;

  // False, changing nothing, when the brush there misses every surface being cleaned.
  bool TryStartCleaning(Engine::Vec2 pos);
  void UpdateCleaning(Engine::Vec2 pos);
  void StopCleaning();
};
