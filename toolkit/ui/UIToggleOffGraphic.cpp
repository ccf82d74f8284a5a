/*
 * Keeps a graphic's active state opposite to a toggle's, through the toggle's change event and a
 * check each frame.
 */
#include "toolkit/ui/UIToggleOffGraphic.h"

#include "platform/core/GameObject.h"

namespace Kesta::Toolkit {

void UIToggleOffGraphic::Awake() {
  if (!toggle) toggle = gameObject().GetComponent<Engine::Toggle>();
  if (!toggle) return;
  toggle->onValueChanged.AddListener(*this, [this](bool on) { Show(on); });
  Show(toggle->isOn);
}

void UIToggleOffGraphic::Update() {
  // Equal states mean the graphic is out of step with the toggle.
  if (toggle && offGraphic && offGraphic->gameObject().activeSelf() == toggle->isOn) Show(toggle->isOn);
}

void UIToggleOffGraphic::Show(bool on) {
  if (offGraphic) offGraphic->gameObject().SetActive(!on);
}

}  // namespace Kesta::Toolkit
