#pragma once
// The rich text-mesh component: crisp at any scale, with an outline.
#include "platform/core/ui/TextGraphic.h"

namespace Engine {

class RichText final : public ComponentT<RichText, TextGraphic> {
 public:
  // In font units relative to the size (0 to 1); 0 draws no outline.
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
};

}  // namespace Engine
