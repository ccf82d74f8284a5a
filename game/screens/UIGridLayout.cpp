#include "game/screens/UIGridLayout.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/ui/RectTransform.h"

namespace {

int ActiveChildren(const Engine::GameObject& object) {
  int count = 0;
  for (const auto& child : object.children()) count += child->activeSelf() && !child->IsPendingDestroy() ? 1 : 0;
  return count;
}

}  // namespace

void UIGridLayout::Update() {
  if (ActiveChildren(gameObject()) != arranged_) Arrange();
}

void UIGridLayout::Arrange() {
  const int count = ActiveChildren(gameObject());
  const int perRow = std::max(1, columns);
  const int rows = (count + perRow - 1) / perRow;
  // Cells shrink together when the rows would not fit the element.
  const Engine::Vec2 full{static_cast<float>(perRow) * cellSize.x + static_cast<float>(perRow - 1) * spacing.x,
                          static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y};
  float fit = 1;
  float top = full.y / 2;
  if (const auto* own = gameObject().GetComponent<Engine::RectTransform>(); own && full.x > 0 && full.y > 0) {
    const Engine::Rect area = own->rect();
    if (keepSizes) {
      top = area.height / 2;
    } else if (area.width > 0 && area.height > 0) {
      fit = std::min({1.0f, area.width / full.x, area.height / full.y});
    }
  }
  const Engine::Vec2 cell{cellSize.x * fit, cellSize.y * fit};
  const Engine::Vec2 gap{spacing.x * fit, spacing.y * fit};
  int index = 0;
  for (const auto& child : gameObject().children()) {
    if (!child->activeSelf() || child->IsPendingDestroy()) continue;
    auto* rect = child->GetComponent<Engine::RectTransform>();
    if (!rect) continue;
    const int row = index / perRow;
    const int column = index % perRow;
    // The last row is centred when it is not full.
    const int inRow = row == rows - 1 ? count - row * perRow : perRow;
    const float rowWidth = static_cast<float>(inRow) * cell.x + static_cast<float>(inRow - 1) * gap.x;
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    if (!keepSizes) {
      rect->SetSizeDelta(cellSize);
      rect->SetLocalScale({fit, fit});
    }
    rect->SetAnchoredPosition({-rowWidth / 2 + cell.x / 2 + static_cast<float>(column) * (cell.x + gap.x),
                               top * fit - cell.y / 2 - static_cast<float>(row) * (cell.y + gap.y)});
    ++index;
  }
  arranged_ = count;
}
