/*
 * Edits a UTF-8 string from the scene input's typed text while the field is focused. A click
 * focuses it and makes it the selected object; Update ends the edit once the selection has moved
 * elsewhere or the field is no longer interactable. Typing and outside changes both go through
 * SetText, which applies the limit, refreshes the shown text and then tells the listeners.
 */
#include "platform/core/ui/InputField.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/ui/EventSystem.h"

namespace Engine {

namespace {

// UTF-8 bytes after the first of a character have the top bits 10, so counting the other bytes
// counts characters.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int CountCharacters(const std::string& text) {
  int count = 0;
  for (const char c : text) count += IsContinuationByte(c) ? 0 : 1;
  return count;
}

// The byte length of the first `characters` characters.
size_t PrefixBytes(const std::string& text, int characters) {
  size_t bytes = 0;
  int seen = 0;
  while (bytes < text.size()) {
    // Stops at the first byte of the next character, so none is split: two characters of "aéb"
    // take 3 bytes.
    if (!IsContinuationByte(text[bytes]) && seen++ == characters) break;
    ++bytes;
  }
  return bytes;
}

void EraseLastCharacter(std::string& text) {
  while (!text.empty() && IsContinuationByte(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::SetText(const std::string& value) {
  std::string limited = characterLimit > 0 ? value.substr(0, PrefixBytes(value, characterLimit)) : value;
  // Compared after the cut, so text that differs only past the limit raises no event.
  if (limited == text_) return;
  text_ = std::move(limited);
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  focused_ = true;
  scene().input().SetTextInputWanted(true);
  // Needed when focus is set from code: Update ends the edit if another object is selected.
  if (EventSystem* events = EventSystem::Current(scene())) events->SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before onEndEdit, so a listener that calls this again returns at once and the event
  // fires once per edit.
  focused_ = false;
  scene().input().SetTextInputWanted(false);
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEventData& /*eventData*/) { ActivateInputField(); }

void InputField::VisitRefs(RefVisitor& visit) {
  Selectable::VisitRefs(visit);
  visit(textComponent);
  visit(placeholder);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Show();
}

// Switched off (or torn down with its scene), it lets go of the keyboard without ending the edit:
// listeners may be gone already.
void InputField::OnDisable() {
  Selectable::OnDisable();
  if (focused_) scene().input().SetTextInputWanted(false);
  focused_ = false;
}

void InputField::Update() {
  Selectable::Update();
  if (!focused_) return;
  // A press on anything else takes the focus away.
  const EventSystem* events = EventSystem::Current(scene());
  if (!events || events->currentSelectedGameObject() != &gameObject() || !IsInteractable()) {
    DeactivateInputField();
    return;
  }
  const std::string& typed = scene().input().TypedText();
  if (!typed.empty()) Type(typed);
}

void InputField::Type(const std::string& typed) {
  // Works on a copy, so a batch of typing raises onValueChanged at most once. With a limit of 3
  // and "ab" in the field, typing c, d and backspace gives "abc", refuses d, then returns to "ab",
  // and no event is raised.
  std::string edited = text_;
  bool refusing = false;  // past the limit a whole character is refused, not a part of it
  for (const char c : typed) {
    if (c == '\b') {
      EraseLastCharacter(edited);
      refusing = false;
    } else if (c == '\n' || c == '\r') {
      // The text is stored before the edit ends, so onEndEdit receives it; anything typed after
      // enter in the same batch is dropped.
      SetText(edited);
      DeactivateInputField();
      return;
    } else if (IsContinuationByte(c)) {
      // The later bytes of a character share the fate of its first byte.
      if (!refusing) edited += c;
    } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
      // Decided at the first byte of each character; other control characters match no branch and
      // are ignored.
      refusing = characterLimit > 0 && CountCharacters(edited) >= characterLimit;
      if (!refusing) edited += c;
    }
  }
  SetText(edited);
}

void InputField::Show() {
  if (TextGraphic* shown = textComponent.Get()) {
    if (contentType == ContentType::Password) {
      std::string bullets;
      // Counts characters, so "é" shows one bullet although it takes two bytes.
      for (int i = CountCharacters(text_); i > 0; --i) bullets += "\u2022";
      shown->text = bullets;
    } else {
      shown->text = text_;
    }
  }
  if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
}

}  // namespace Engine
