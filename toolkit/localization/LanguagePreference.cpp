/*
 * Stores the player's locale by its language code and finds it again by searching the list for
 * that code. Choosing saves the code, then switches the system language and the manager.
 */
#include "toolkit/localization/LanguagePreference.h"

#include "platform/core/RuntimePlatform.h"

namespace Kesta::Toolkit::Localization {

std::shared_ptr<const LocaleDef> LanguagePreference::Saved(Engine::Preferences& preferences, const LocalesList& list) {
  const std::string code = preferences.GetString(key, "");
  // FromJson accepts a table without a languageCode, so searching for an empty code could match
  // such a locale.
  if (code.empty()) return nullptr;
  for (const auto& locale : list.locales) {
    if (locale->languageCode == code) return locale;
  }
  return nullptr;
}

void LanguagePreference::Choose(LocalizationManager& manager, const std::shared_ptr<const LocaleDef>& locale) {
  if (!locale) return;
  manager.runtime().preferences().SetString(key, locale->languageCode);
  Engine::Application::SetSystemLanguage(locale->language);
  manager.SetLanguage(locale->language);
}

}  // namespace Kesta::Toolkit::Localization
