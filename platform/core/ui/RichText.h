#pragma once
// The rich text-mesh component: crisp at any scale, with an outline and a drop shadow.
#include "platform/core/ui/TextGraphic.h"

namespace Engine {

class RichText final : public ComponentT<RichText, TextGraphic> {
 public:
  // In font units relative to the size (0 to 1); 0 draws no outline.
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
  // Drawn under the letters, offset in the text's own units; a transparent colour draws none.
  Color shadowColor{0, 0, 0, 0};
  Vec2 shadowOffset{4, -6};
};

}  // namespace Engine
