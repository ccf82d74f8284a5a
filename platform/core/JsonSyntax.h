#pragma once
// Broken JSON said plainly: where it breaks (line and column) and what is wrong there, instead
// of the parser's own wording.
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::JsonSyntax {

// byte: the parser's 1-based position of the character it stopped at (text.size() + 1 at the end).
std::string Describe(std::string_view text, size_t byte, std::string_view parserMessage);
// A report without a position (a number too large), without the parser's error code.
std::string Describe(std::string_view parserMessage);

}  // namespace Engine::JsonSyntax
