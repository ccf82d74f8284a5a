/*
 * Types into an input field through the scene's input and checks focus, text, placeholder and the
 * end-of-edit event. A tap gives focus, and typed text is handled when the next frame runs. Enter,
 * a press elsewhere and hiding the field each release the keyboard, but hiding does not report an
 * ended edit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ui/InputField.h"
#include "platform/core/ui/UiText.h"
#include "tests/ui/UiFixture.h"

using Engine::InputField;

namespace {

class InputFieldTest : public UiFixture {
 protected:
  InputFieldTest() {
    Engine::Image& box = ImageElement("field", {0, 0}, {600, 100});
    shown = &Element("text", {0, 0}, {580, 90}, &box.gameObject()).gameObject().AddComponent<Engine::UiText>();
    // Neither the text nor the hint may catch the pointer, or a tap would land on them in place of
    // the box that carries the field.
    shown->raycastTarget = false;
    hint = &Element("hint", {0, 0}, {580, 90}, &box.gameObject()).gameObject().AddComponent<Engine::UiText>();
    hint->raycastTarget = false;
    field = &box.gameObject().AddComponent<InputField>();
    field->textComponent = shown;
    field->placeholder = hint;
    field->targetGraphic = &box;
    field->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
  }

  void Type(const std::string& typed) {
    scene.input().FeedTypedText(typed);
    runner.Frame(0.016f);
  }

  Engine::UiText* shown = nullptr;
  Engine::UiText* hint = nullptr;
  InputField* field = nullptr;
  std::vector<std::string> ended;
};

}  // namespace

TEST_F(InputFieldTest, TypingEditsOnlyAFocusedFieldAndEnterEndsTheEdit) {
  // Text typed without focus is dropped, not kept for later: it does not appear after the tap.
  Type("ignored");
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(hint->enabled());

  Tap(AtCentre());
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(scene.input().TextInputWanted());
  Type("caf\u00e9s");
  // The backspace removes the "s" before "!" is added, so control characters and text are handled
  // in order.
  Type("\b!");
  EXPECT_EQ(field->text(), "caf\u00e9!");
  EXPECT_EQ(shown->text, "caf\u00e9!");
  EXPECT_FALSE(hint->enabled());
  // Enter ends the edit at once, so "late" from the same feed is lost.
  Type("\nlate");
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(scene.input().TextInputWanted());
  EXPECT_EQ(field->text(), "caf\u00e9!");
  EXPECT_EQ(ended, std::vector<std::string>{"caf\u00e9!"});

  // A press elsewhere ends the edit too.
  Tap(AtCentre());
  Tap(AtCentre({0, 500}));
  runner.Frame(0.016f);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended.size(), 2u);

  // Hidden while focused, it lets go of the keyboard without ending the edit.
  Tap(AtCentre());
  field->gameObject().SetActive(false);
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(scene.input().TextInputWanted());
  EXPECT_EQ(ended.size(), 2u);
}

TEST_F(InputFieldTest, PasswordsShowBulletsAndTheLimitRefusesWholeCharacters) {
  field->contentType = InputField::ContentType::Password;
  field->characterLimit = 4;
  Tap(AtCentre());
  // The limit counts characters, not bytes: the first four take five bytes in UTF-8 and still fit.
  Type("p\u00e4ss\u00e9word");
  EXPECT_EQ(field->text(), "p\u00e4ss");
  EXPECT_EQ(shown->text, "\u2022\u2022\u2022\u2022");
  // Five backspaces for four characters: the extra one finds an empty text and does nothing.
  Type("\b\b\b\b\b");
  EXPECT_EQ(shown->text, "");
  EXPECT_TRUE(hint->enabled());
}
