#pragma once
// A user-interface picture: its sprite drawn whole (simple), nine-sliced by the sprite's borders
// (sliced), or only the fraction fillAmount of it (filled, horizontally, vertically or radially).
// No sprite draws a plain rectangle of its colour.
#include <memory>

#include "platform/core/Sprite.h"
#include "platform/core/ui/Graphic.h"

namespace Engine {

class Image final : public ComponentT<Image, Graphic> {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Where a fill starts. Horizontal: Left, Right; vertical: Bottom, Top; radial: the edge
  // Bottom, Right, Top or Left the sweep starts from.
  enum class FillOrigin { Left = 0, Right = 1, Bottom = 2, Top = 3 };

  std::shared_ptr<const Sprite> sprite;
  Type type = Type::Simple;
  // Keeps the sprite's proportions inside the rectangle (simple and filled images).
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;
  // 0 to 1.
  float fillAmount = 1;
};

}  // namespace Engine
