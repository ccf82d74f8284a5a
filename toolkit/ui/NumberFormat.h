#pragma once
// Composite formats of one number, "{0}" or "{0:N0}" style: the value goes in every "{0}", with
// an optional standard specifier (N grouped, D zero-padded, F fixed, G general, each with an
// optional precision). "{{" and "}}" stand for braces; anything else is kept as written.
#include <cstdint>
#include <string>
#include <string_view>

namespace Kesta::Toolkit::UI {

class NumberFormat {
 public:
  static std::string Format(std::string_view format, int64_t value);
  // A plain "{0}" writes up to seven significant digits (1.5, 2, 0.3333333).
  static std::string Format(std::string_view format, float value);
};

}  // namespace Kesta::Toolkit::UI
