#pragma once
// Turning a text key into the text of a locale.
#include <string>

#include "toolkit/localization/LocaleDef.h"

namespace Kesta::Toolkit::Localization {

class LocalizationUtils {
 public:
  static constexpr const char* noLocale = "#####";
  static constexpr const char* empty = "";

  // "" for an empty key (even without a locale), "#####" without a locale, the translation, or the
  // key between two "#" so that a missing translation shows on screen.
  static std::string Localize(const LocaleDef* locale, const std::string& key);
};

}  // namespace Kesta::Toolkit::Localization
