#pragma once
// What the two text components share: the text and how to set it inside the rectangle. They hold
// data only; the renderer shapes, wraps, sizes and draws it.
#include <string>

#include "platform/core/ui/Graphic.h"

namespace Engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class TextGraphic : public Graphic {
 public:
  // UTF-8.
  std::string text;
  // A font by name; the renderer logs a missing one once and falls back to its default font.
  std::string font;
  float fontSize = 36;
  bool bold = false;
  TextAlignment alignment = TextAlignment::Center;
  // Breaks lines at the rectangle's width.
  bool wrap = true;
  // Picks the largest size between minSize and maxSize that fits the rectangle.
  bool autoSize = false;
  float minSize = 10;
  float maxSize = 72;
  // A language code when the text is in a language of its own (a language's name in the language
  // setting): it takes that language's fonts, whatever the interface's language.
  std::string language;
};

}  // namespace Engine
