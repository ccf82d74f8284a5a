/*
 * Resolves a key through early returns in a fixed order: empty key, missing locale, found text,
 * marked key.
 */
#include "toolkit/localization/LocalizationUtils.h"

namespace Kesta::Toolkit::Localization {

std::string LocalizationUtils::Localize(const LocaleDef* locale, const std::string& key) {
  if (key.empty()) return empty;
  if (!locale) return noLocale;
  if (const std::string* text = locale->keys.Find(key)) return *text;
  return "#" + key + "#";
}

}  // namespace Kesta::Toolkit::Localization
