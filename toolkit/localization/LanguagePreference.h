#pragma once
// The player's own choice of language, kept in the preferences store: at every start it wins over
// the device's language (not over a language asked for on the command line), until the player
// picks another.
#include <memory>

#include "platform/core/Preferences.h"
#include "toolkit/localization/LocalesList.h"
#include "toolkit/localization/LocalizationManager.h"

namespace Kesta::Toolkit::Localization {

class LanguagePreference {
 public:
  static constexpr const char* key = "Kesta.Localization.Language";

  // The saved choice's locale, or none: nothing saved, or a code the list no longer holds.
  static std::shared_ptr<const LocaleDef> Saved(Engine::Preferences& preferences, const LocalesList& list);
  // Keeps the choice and makes the locale current at once (every label refreshes); a scene built
  // later starts in it too.
  static void Choose(LocalizationManager& manager, const std::shared_ptr<const LocaleDef>& locale);
};

}  // namespace Kesta::Toolkit::Localization
