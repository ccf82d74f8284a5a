#pragma once
// A text box: a click focuses it, the keyboard's typing (Input::TypedText) edits it while focused,
// enter or a press elsewhere ends the edit. Its text component shows the text, or one bullet per
// character in password mode; the placeholder shows while it is empty.
#include <string>

#include "platform/core/Event.h"
#include "platform/core/ui/Selectable.h"
#include "platform/core/ui/TextGraphic.h"

namespace Engine {

class InputField final : public ComponentT<InputField, Selectable>, public IPointerClickHandler {
 public:
  enum class ContentType { Standard, Password };

  Ref<TextGraphic> textComponent;
  Ref<Graphic> placeholder;
  ContentType contentType = ContentType::Standard;
  // Characters (not bytes) at the most; 0 for no limit.
  int characterLimit = 0;
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Cut to the limit; listeners hear of a change.
  void SetText(const std::string& value);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(const PointerEventData& eventData) override;
  void VisitRefs(RefVisitor& visit) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Type(const std::string& typed);
  void Show();

  std::string text_;
  bool focused_ = false;
};

}  // namespace Engine
