#pragma once
// An invisible graphic that catches every touch inside its rectangle, whatever the groups above say.
#include "platform/core/ui/Graphic.h"

namespace Kesta::Toolkit::UI {

class UITouchable final : public Engine::ComponentT<UITouchable, Engine::Graphic> {
 public:
  bool Raycast(Engine::Vec2 /*screenPoint*/) const override { return true; }
};

}  // namespace Kesta::Toolkit::UI
