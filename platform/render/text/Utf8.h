#pragma once
// UTF-8 text to code points. A malformed sequence (stray continuation byte, overlong form,
// surrogate, beyond U+10FFFF, cut short) becomes one U+FFFD and decoding goes on after it.
#include <string>
#include <string_view>

namespace Engine {

constexpr char32_t ReplacementCharacter = 0xFFFD;

std::u32string DecodeUtf8(std::string_view text);

}  // namespace Engine
