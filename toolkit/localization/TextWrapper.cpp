#include "toolkit/localization/TextWrapper.h"

#include "platform/core/GameObject.h"

namespace {

// Renderers on objects switched on below the wrapper. Activity is judged from the wrapper down,
// so a label written while its parked template or popup is off still finds its renderers.
template <class T>
void CollectSwitchedOn(const Engine::GameObject& object, std::vector<Engine::Ref<T>>& found) {
  for (const auto& component : object.components()) {
    if (auto* typed = dynamic_cast<T*>(component.get())) found.emplace_back(typed);
  }
  for (const auto& child : object.children()) {
    if (child->activeSelf()) CollectSwitchedOn(*child, found);
  }
}

}  // namespace

void TextWrapper::AutoFind() {
  if (!autoFind || autoFindDone) return;
  uiTexts.clear();
  CollectSwitchedOn(gameObject(), uiTexts);
  tmTexts.clear();
  CollectSwitchedOn(gameObject(), tmTexts);
  autoFindDone = true;
}

void TextWrapper::SetText(const std::string& value) {
  _text = value;
  AutoFind();
  for (const auto& label : tmTexts) {
    if (label) label->text = value;
  }
  for (const auto& label : uiTexts) {
    if (label) label->text = value;
  }
}
