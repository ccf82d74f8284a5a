#pragma once
// The one reader of "{0}"-style formats, shared by log lines and the counters' number formats.
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// "{{" and "}}" stand for braces, and each "{index}" or "{index:spec}" is handed to
// fill(index, spec), whose text takes its place; where fill gives nothing, it stays as written.
template <class Fill>
std::string ReplacePlaceholders(std::string_view format, Fill fill) {
  std::string out;
  out.reserve(format.size() + 16);
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c == '{') {
      const size_t close = format.find('}', i);
      if (close != std::string_view::npos) {
        const std::string_view inside = format.substr(i + 1, close - i - 1);
        const size_t colon = inside.find(':');
        const std::optional<std::string> text = colon == std::string_view::npos
                                                    ? fill(inside, std::optional<std::string_view>())
                                                    : fill(inside.substr(0, colon), std::optional(inside.substr(colon + 1)));
        if (text) {
          out += *text;
          i = close;
          continue;
        }
      }
    }
    out += c;
  }
  return out;
}

}  // namespace Engine
