/*
 * Looks keys up in a locale's table and falls back step by step to a visible marker.
 */
#include "toolkit/localization/LocalizationUtils.h"

#include "toolkit/localization/PluralRules.h"

namespace Kesta::Toolkit::Localization {

std::string LocalizationUtils::Localize(const LocaleDef* locale, const std::string& key) {
  if (key.empty()) return empty;
  if (!locale) return noLocale;
  if (const std::string* text = locale->keys.Find(key)) return *text;
  return "#" + key + "#";
}

std::string LocalizationUtils::LocalizePlural(const LocaleDef* locale, const std::string& key, int64_t count) {
  if (key.empty()) return empty;
  if (!locale) return noLocale;
  // Russian with a count of 3 tries key + ".few", then key + ".other"; if both are missing, the
  // plain key is looked up below.
  for (const PluralCategory category : {PluralCategoryOf(locale->language, count), PluralCategory::Other}) {
    if (const std::string* text = locale->keys.Find(PluralKey(key, category))) return *text;
  }
  return Localize(locale, key);
}

}  // namespace Kesta::Toolkit::Localization
