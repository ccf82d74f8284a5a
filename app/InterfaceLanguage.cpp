/*
 * Sets which language the interface starts in. Choose matches a code against the shipped locales
 * and replaces the system language; Add creates the manager that picks a locale. Choose has to run
 * before Add, because the pick happens as the manager becomes active.
 */
#include "app/InterfaceLanguage.h"

#include "platform/core/AssetDatabase.h"
#include "platform/core/RuntimePlatform.h"
#include "toolkit/localization/LocalizationManager.h"

using Kesta::Toolkit::Localization::LocalesList;
using Kesta::Toolkit::Localization::LocalizationManager;

namespace InterfaceLanguage {

std::string Choose(const std::string& code) {
  const auto list = LocalesList::Load(Engine::AssetDatabase::Root());
  std::string known;
  for (const auto& locale : list->locales) {
    if (locale->languageCode == code) {
      Engine::Application::SetSystemLanguage(locale->language);
      return {};
    }
    // Collects the codes that did not match, for the error text: after en and de it holds "en,
    // de".
    known += (known.empty() ? "" : ", ") + locale->languageCode;
  }
  return "unknown language '" + code + "' (the game speaks: " + (known.empty() ? "none, its locales are missing" : known) + ")";
}

void Add(Engine::Scene& scene) {
  Engine::GameObject& object = scene.CreateObject("LocalizationManager");
  // Inactive until its list is set: it picks the locale as it is created.
  object.SetActive(false);
  LocalizationManager& manager = object.AddComponent<LocalizationManager>();
  manager.localesList = LocalesList::Load(Engine::AssetDatabase::Root());
  manager.autoSetLang = true;
  object.SetActive(true);
}

}  // namespace InterfaceLanguage
