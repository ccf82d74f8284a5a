/*
 * Makes the text that log lines are built from. Numbers become the shortest decimal that reads
 * back unchanged, placeholders are swapped for arguments already turned into text, and outside
 * text can be escaped before it is quoted.
 */
#include "platform/core/Text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Placeholders.h"

namespace Engine {

namespace {

// Numbers from 1 up to 1e7 (floats) or 1e15 (doubles) are written out in full ("60", not "6e+01"),
// as the engine prints them.
template <class T>
std::string ShortestText(T value, int maxDigits, double fullUpTo) {
  // Precision rises until the text reads back as the same T. NaN never compares equal, so it
  // leaves the loop with the last text printed.
  char buffer[64];
  for (int digits = 1; digits <= maxDigits; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    if (static_cast<T>(std::strtod(buffer, nullptr)) == value) {
      const double magnitude = std::fabs(static_cast<double>(value));
      if (magnitude >= 1 && magnitude < fullUpTo) {
        const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
        // 60 passes with one digit as "6e+01"; its exponent 1 is not below digits 1, so it is
        // printed again with two digits, as "60".
        if (exponent >= digits) std::snprintf(buffer, sizeof buffer, "%.*g", exponent + 1, static_cast<double>(value));
      }
      break;
    }
  }
  return buffer;
}

}  // namespace

// 9 significant digits identify any finite float, and 17 any double.
std::string ToText(float value) { return ShortestText(value, 9, 1e7); }
std::string ToText(double value) { return ShortestText(value, 17, 1e15); }

std::string FormatComposite(std::string_view format, const std::vector<std::string>& args) {
  return ReplacePlaceholders(format, [&args](std::string_view digits, std::optional<std::string_view> spec) {
    std::optional<std::string> text;
    if (spec || digits.empty()) return text;
    size_t index = 0;
    for (const char d : digits) {
      if (d < '0' || d > '9') return text;
      index = index * 10 + static_cast<size_t>(d - '0');
      // Checked after each digit, so a long run of digits is turned down before index can
      // overflow.
      if (index >= args.size()) return text;
    }
    text = args[index];
    return text;
  });
}

std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for control characters.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          char hex[5];
          std::snprintf(hex, sizeof hex, "\\x%02x", byte);
          out += hex;
        } else {
          out += c;
        }
    }
  }
  return out;
}

}  // namespace Engine
