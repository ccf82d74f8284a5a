#pragma once
// Composite "{0}"-style formatting and the text forms of values used in log lines.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

// Shortest decimal text that reads back as the same float (as the original engine prints floats).
std::string ToText(float value);
std::string ToText(double value);
inline std::string ToText(bool value) { return value ? "True" : "False"; }
inline std::string ToText(std::string_view value) { return std::string(value); }
inline std::string ToText(const std::string& value) { return value; }
inline std::string ToText(const char* value) { return value ? value : ""; }
template <class T>
  requires std::is_integral_v<T> && (!std::is_same_v<T, bool>)
std::string ToText(T value) {
  return std::to_string(value);
}

// Replaces "{N}" with the N-th argument; "{{" and "}}" stand for braces; an unknown index stays as written.
std::string FormatComposite(std::string_view format, const std::vector<std::string>& args);

// Outside text made safe to quote in a log line: control characters, backslashes and double quotes
// become escapes ("\n", "\x1b", "\\", "\""), so it cannot end the line or forge another.
std::string Escaped(std::string_view text);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatComposite(format, std::vector<std::string>{ToText(args)...});
}

}  // namespace Engine
