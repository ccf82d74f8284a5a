#pragma once
// Places the active children of its element in rows of equal cells, left to right from the top,
// whenever their number changes (slots spawned into a list). The rows are centred in the element,
// sized to its cells and shrunk together to fit it; or, for controls of sizes of their own, the
// cells only place them, the first row at the element's top.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class UIGridLayout final : public Engine::ComponentT<UIGridLayout> {
 public:
  Engine::Vec2 cellSize{150, 150};
  Engine::Vec2 spacing{12, 12};
  int columns = 4;
  bool keepSizes = false;

  // Places the children now.
  void Arrange();

 protected:
  void Update() override;

 private:
  int arranged_ = -1;
};
