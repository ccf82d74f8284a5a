#pragma once
// Turning a text key into the text of a locale.
#include <cstdint>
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
  // The form of a counted text for the count in the locale's language (key + ".one", ".few"...),
  // else its ".other" form, else the text of the key itself.
  static std::string LocalizePlural(const LocaleDef* locale, const std::string& key, int64_t count);
};

}  // namespace Kesta::Toolkit::Localization
