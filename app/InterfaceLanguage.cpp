#include "app/InterfaceLanguage.h"

#include <cctype>
#include <map>
#include <mutex>

#include "platform/core/AssetDatabase.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimePlatform.h"
#include "toolkit/localization/LanguagePreference.h"
#include "toolkit/localization/LocalizationManager.h"

using Kesta::Toolkit::Localization::LanguagePreference;
using Kesta::Toolkit::Localization::LocalesList;
using Kesta::Toolkit::Localization::LocalizationManager;

namespace InterfaceLanguage {

namespace {

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// Read once per assets folder: the scene is built again at every new city (and each simulated
// player builds its own on its thread).
std::shared_ptr<const LocalesList> Locales(const Engine::Runtime& runtime) {
  static std::mutex lock;
  static std::map<std::string, std::shared_ptr<const LocalesList>> lists;
  const std::lock_guard<std::mutex> held(lock);
  std::shared_ptr<const LocalesList>& list = lists[runtime.assets().Root()];
  if (!list) list = LocalesList::Load(runtime.assets().Root());
  return list;
}

std::string Choose(const Engine::Runtime& runtime, const std::string& code) {
  const auto list = Locales(runtime);
  // "FR", "fr-FR", "fr_FR.UTF-8" all ask for French: the whole code first, then its language part.
  const std::string asked = Lowered(code);
  const std::string language = asked.substr(0, asked.find_first_of("-_.@"));
  for (const std::string& wanted : {asked, language}) {
    for (const auto& locale : list->locales) {
      if (Lowered(locale->languageCode) != wanted) continue;
      Engine::Application::SetSystemLanguage(locale->language);
      return {};
    }
  }
  std::string known;
  for (const auto& locale : list->locales) known += (known.empty() ? "" : ", ") + locale->languageCode;
  return "unknown language '" + code + "' (the game speaks: " + (known.empty() ? "none, its locales are missing" : known) + ")";
}

std::optional<Engine::SystemLanguage> FirstSpoken(const Engine::Runtime& runtime, const std::vector<std::string>& tags) {
  const auto list = Locales(runtime);
  for (const std::string& tag : tags) {
    const Engine::SystemLanguage language = Engine::SystemLanguageFromLocale(tag);
    for (const auto& locale : list->locales) {
      if (locale->language == language) return language;
    }
  }
  return std::nullopt;
}

void Add(Engine::Scene& scene) {
  if (!Engine::Application::ChosenLanguage()) {
    if (const auto saved = LanguagePreference::Saved(scene.runtime().preferences(), *Locales(scene.runtime()))) {
      Engine::Application::SetSystemLanguage(saved->language);
    }
  }
  Engine::GameObject& object = scene.CreateObject("LocalizationManager");
  // Inactive until its list is set: it picks the locale as it is created.
  object.SetActive(false);
  LocalizationManager& manager = object.AddComponent<LocalizationManager>();
  manager.localesList = Locales(scene.runtime());
  manager.autoSetLang = true;
  object.SetActive(true);
}

}  // namespace InterfaceLanguage
