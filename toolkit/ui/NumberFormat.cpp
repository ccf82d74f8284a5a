/*
 * Fills the placeholders of a composite format with one number. Both Format overloads go through
 * Compose, whose callback runs for a placeholder, parses its specifier and hands the number to
 * IntegerText or FloatText. Those print the digits, then group or pad them as the specifier asks.
 * A callback that returns nothing marks a placeholder this code does not handle. No state is kept
 * between calls.
 */
#include "toolkit/ui/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/core/Placeholders.h"

namespace Kesta::Toolkit::UI {

namespace {

// Also keeps Printed within its buffer: the largest float has 39 digits before the point, so with
// sign, point and 30 decimals it takes 71 of the 128 characters.
constexpr int MaxPrecision = 30;

std::string Printed(const char* pattern, int precision, double value) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, pattern, precision, value);
  return buffer;
}

// "1234567.5" becomes "1,234,567.5"; a leading minus stays in front.
std::string Grouped(const std::string& digits) {
  const size_t start = !digits.empty() && digits[0] == '-' ? 1 : 0;
  size_t end = digits.find('.');
  if (end == std::string::npos) end = digits.size();
  std::string out = digits.substr(0, start);
  for (size_t i = start; i < end; ++i) {
    // A comma goes in when the digits left before the point are a multiple of three: in "1234567"
    // that is at 6 and 3 left. The first digit is skipped, so "123" gets none.
    if (i > start && (end - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out + digits.substr(end);
}

std::string Decimal(int64_t value) { return std::to_string(value); }

// The digits of |value|, zero-padded to at least `width` digits.
std::string Padded(int64_t value, int width) {
  // The sign is cut from the text rather than by negating the value, because the lowest 64-bit
  // integer has no positive counterpart.
  std::string digits = std::to_string(value);
  const bool negative = value < 0;
  if (negative) digits.erase(0, 1);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

struct Specifier {
  char kind = 'G';
  std::optional<int> precision;
};

// Nothing when the text is not a standard specifier of ours.
std::optional<Specifier> ParseSpecifier(std::string_view text) {
  if (text.empty()) return Specifier{};
  Specifier spec;
  spec.kind = static_cast<char>(text[0] >= 'a' && text[0] <= 'z' ? text[0] - 'a' + 'A' : text[0]);
  if (spec.kind != 'N' && spec.kind != 'D' && spec.kind != 'F' && spec.kind != 'G') return std::nullopt;
  if (text.size() > 1) {
    int precision = 0;
    for (char c : text.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      precision = precision * 10 + (c - '0');
      // Checked after each digit, so a long run of digits is refused before the int can overflow.
      if (precision > MaxPrecision) return std::nullopt;
    }
    spec.precision = precision;
  }
  return spec;
}

std::string IntegerText(int64_t value, const Specifier& spec) {
  switch (spec.kind) {
    case 'N':
      // Without decimals the integer is printed directly, since a double holds whole numbers
      // exactly only up to 2^53. The default of two decimals turns 1234 into "1,234.00".
      return Grouped(spec.precision.value_or(2) == 0 ? Decimal(value)
                                                     : Printed("%.*f", spec.precision.value_or(2), static_cast<double>(value)));
    case 'D':
      return Padded(value, spec.precision.value_or(0));
    case 'F':
      return spec.precision.value_or(2) == 0 ? Decimal(value) : Printed("%.*f", spec.precision.value_or(2), static_cast<double>(value));
    default:
      return Decimal(value);
  }
}

std::string FloatText(float value, const Specifier& spec) {
  const double number = static_cast<double>(value);
  switch (spec.kind) {
    case 'N':
      return Grouped(Printed("%.*f", spec.precision.value_or(2), number));
    case 'F':
      return Printed("%.*f", spec.precision.value_or(2), number);
    case 'D':  // Only meant for integers: the general form serves.
    default:
      // printf reads a "g" precision of 0 as 1, so 0 is replaced by the default 7. Larger numbers
      // turn to exponent form: 12345678 gives "1.234568e+07".
      return Printed("%.*g", spec.precision.value_or(7) == 0 ? 7 : spec.precision.value_or(7), number);
  }
}

template <class Value, class Write>
std::string Compose(std::string_view format, Value value, Write write) {
  return Engine::ReplacePlaceholders(format, [&](std::string_view index, std::optional<std::string_view> text) {
    std::optional<std::string> out;
    if (index != "0") return out;
    // A placeholder without a specifier takes the general form; one that fails to parse leaves out
    // empty.
    const std::optional<Specifier> spec = text ? ParseSpecifier(*text) : Specifier{};
    if (spec) out = write(value, *spec);
    return out;
  });
}

}  // namespace

std::string NumberFormat::Format(std::string_view format, int64_t value) { return Compose(format, value, IntegerText); }

std::string NumberFormat::Format(std::string_view format, float value) { return Compose(format, value, FloatText); }

}  // namespace Kesta::Toolkit::UI
