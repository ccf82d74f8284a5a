#pragma once
// Draws a sprite at its object's transform, ordered by sorting layer then order.
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Sprite.h"

namespace Engine {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer final : public ComponentT<SpriteRenderer> {
 public:
  std::shared_ptr<const Sprite> sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
};

// Hides or shows masked renderers: only pixels of its sprite above the cut-off count.
// A mask acts on the masked renderers of its own object's parent subtree.
class SpriteMask final : public ComponentT<SpriteMask> {
 public:
  std::shared_ptr<const Sprite> sprite;
  float alphaCutoff = 0.5f;
};

}  // namespace Engine
