/*
 * Collects the toggle panels below this object on Awake and listens to each, so that opening one
 * hides the rest and closing one brings them all back.
 */
#include "game/screens/UIToggleGroup.h"

#include "platform/core/GameObject.h"

void UIToggleGroup::Awake() {
  subMenus.clear();
  for (UIToggleMenu* menu : gameObject().GetComponentsInChildren<UIToggleMenu>()) {
    subMenus.emplace_back(menu);
    menu->SetVisible(true);
    menu->onToggle.AddListener(*this, [this](UIToggleMenu& toggled, bool open) { OnToggleMenu(toggled, open); });
  }
}

void UIToggleGroup::OnToggleMenu(const UIToggleMenu& menu, bool open) {
  for (const auto& sub : subMenus) {
    if (sub) sub->SetVisible(open ? sub.Get() == &menu : true);
  }
}

void UIToggleGroup::HideAll() {
  // Close fires onToggle, whose listeners could alter subMenus; looping over a copy keeps the
  // iteration valid.
  const std::vector<Engine::Ref<UIToggleMenu>> menus = subMenus;
  for (const auto& sub : menus) {
    if (sub) sub->Close();
  }
}

bool UIToggleGroup::AnyOpen() const {
  for (const auto& sub : subMenus) {
    if (sub && sub->open) return true;
  }
  return false;
}
