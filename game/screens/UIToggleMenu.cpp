#include "game/screens/UIToggleMenu.h"

#include "platform/core/Log.h"

void UIToggleMenu::Start() {
  // The panel is drawn open or closed by its animator alone; without one its state still changes.
  if (!animator) Engine::Log::Warning("UIToggleMenu '{0}' has no animator: its panel cannot open or hide", name());
  SetState(false);
  SetVisible(true);
}

void UIToggleMenu::SetState(bool isOpen) {
  open = isOpen;
  if (animator) animator->SetBool("Open", isOpen);
}

void UIToggleMenu::SetVisible(bool visible) {
  if (animator) animator->SetBool("Visible", visible);
}

void UIToggleMenu::ToggleState() {
  SetState(!open);
  onToggle.Invoke(*this, open);
}

void UIToggleMenu::Close() {
  SetState(false);
  onToggle.Invoke(*this, false);
}
