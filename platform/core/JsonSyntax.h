#pragma once
// Broken JSON said plainly: where it breaks (line and column) and what is wrong there, instead
// of the parser's own wording.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/JsonError.h"

namespace Engine::JsonSyntax {

// byte: the parser's 1-based position of the character it stopped at (text.size() + 1 at the end).
std::string Describe(std::string_view text, size_t byte, std::string_view parserMessage);
// A report without a position (a number too large), without the parser's error code.
std::string Describe(std::string_view parserMessage);

// The line and column of a byte of the text (counted from 0; the end of the text is its size).
TextPosition PositionAt(std::string_view text, size_t offset);
// Where a field named as the reader names it ("levels[2].sectionCount") starts in a JSON text:
// its member's key, or the item itself for a list's item; none when the text does not hold it.
TextPosition FieldPosition(std::string_view text, std::string_view field);
// The place of the first field a reader's message names ("field 'a.b': ..."), looked up in the text.
TextPosition FirstFieldPosition(std::string_view text, std::string_view message);

}  // namespace Engine::JsonSyntax
