/*
 * Adds up the widths of the active buttons, then walks them again from the left edge of the
 * centred row.
 */
#include "game/screens/UIButtonRow.h"

#include "platform/core/GameObject.h"

void UIButtonRow::Arrange() {
  float width = 0;
  int shown = 0;
  for (const Engine::Ref<Engine::RectTransform>& button : buttons) {
    if (!button || !button->gameObject().activeSelf()) continue;
    width += button->sizeDelta().x;
    ++shown;
  }
  if (shown == 0) return;
  // Widths 100 and 200 with spacing 50 start at -175; with middle pivots the buttons land at -125
  // and 75.
  float left = -(width + spacing * static_cast<float>(shown - 1)) / 2;
  for (const Engine::Ref<Engine::RectTransform>& button : buttons) {
    if (!button || !button->gameObject().activeSelf()) continue;
    const float size = button->sizeDelta().x;
    // Buttons are anchored at the row's middle; their pivot may sit anywhere along them.
    const float x = left + size * button->pivot().x;
    if (button->anchoredPosition().x != x) button->SetAnchoredPosition({x, button->anchoredPosition().y});
    left += size + spacing;
  }
}
