/*
 * Decodes UTF-8 in one pass. The lead byte gives the length, the first bits and the smallest code
 * point that length may carry; continuation bytes then add six bits each.
 */
#include "platform/render/text/Utf8.h"

namespace Engine {

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t code = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2, code = lead & 0x1Fu, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3, code = lead & 0x0Fu, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4, code = lead & 0x07u, minimum = 0x10000;
    } else {
      out.push_back(ReplacementCharacter);
      ++i;
      continue;
    }
    int taken = 1;
    while (taken < length && i + static_cast<size_t>(taken) < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(taken)]);
      if ((next & 0xC0) != 0x80) break;
      code = (code << 6) | (next & 0x3Fu);
      ++taken;
    }
    const bool whole = taken == length;
    // C3 A9 gives 0xE9 and passes; C0 80 gives 0, below its minimum of 0x80, and is replaced.
    const bool valid = whole && code >= minimum && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    out.push_back(valid ? code : ReplacementCharacter);
    // The byte that broke a sequence is not skipped: C3 41 gives U+FFFD and then 'A'.
    i += static_cast<size_t>(taken);
  }
  return out;
}

}  // namespace Engine
