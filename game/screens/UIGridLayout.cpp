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
  int index = 0;
  for (const auto& child : gameObject().children()) {
    if (!child->activeSelf() || child->IsPendingDestroy()) continue;
    auto* rect = child->GetComponent<Engine::RectTransform>();
    if (!rect) continue;
    const int row = index / perRow;
    const int column = index % perRow;
    // The last row is centred when it is not full.
    const int inRow = row == rows - 1 ? count - row * perRow : perRow;
    const float rowWidth = static_cast<float>(inRow) * cellSize.x + static_cast<float>(inRow - 1) * spacing.x;
    const float height = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta(cellSize);
    rect->SetAnchoredPosition({-rowWidth / 2 + cellSize.x / 2 + static_cast<float>(column) * (cellSize.x + spacing.x),
                               height / 2 - cellSize.y / 2 - static_cast<float>(row) * (cellSize.y + spacing.y)});
    ++index;
  }
  arranged_ = count;
}
