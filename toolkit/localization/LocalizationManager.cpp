/*
 * Holds the current locale and answers text lookups with it. A change of language first replaces
 * the locale, then passes its language code to the scene, then fires the event, so a listener that
 * looks its text up again gets the new language. The static lookups find the manager through the
 * scene and work without one.
 */
#include "toolkit/localization/LocalizationManager.h"

#include "platform/core/Log.h"
#include "platform/core/RuntimePlatform.h"
#include "platform/core/Scene.h"
#include "toolkit/localization/LocalizationUtils.h"

namespace Kesta::Toolkit::Localization {

// Without autoSetLang there is no current locale until SetLanguage or TestLocale is called.
void LocalizationManager::AwakeInstance() {
  if (autoSetLang) SetLanguage(Engine::Application::SystemLanguage());
}

void LocalizationManager::SetLanguage(Engine::SystemLanguage lang) {
  // Cleared first, so with no locales to choose from lookups give the "#####" marker instead of
  // the former language.
  currentLocale_.reset();
  if (!localesList || localesList->locales.empty()) {
    Engine::Log::Error("No locale defined");
    return;
  }
  if (lang == Engine::SystemLanguage::Unknown) lang = Engine::Application::SystemLanguage();
  for (const auto& locale : localesList->locales) {
    if (locale->language == lang) {
      currentLocale_ = locale;
      break;
    }
  }
  if (!currentLocale_) {
    currentLocale_ = localesList->locales.front();
    Engine::Log::Info("No specific locale found for language{0}. Using default : {1}", Engine::ToString(lang),
                      Engine::ToString(currentLocale_->language));
  }
  scene().SetTextLanguage(currentLocale_->languageCode);
  OnLangChanged.Invoke();
}

// Takes the locale as given, whether or not it is in localesList; null is allowed and sends the
// scene an empty language code.
void LocalizationManager::TestLocale(std::shared_ptr<const LocaleDef> locale) {
  currentLocale_ = std::move(locale);
  scene().SetTextLanguage(currentLocale_ ? currentLocale_->languageCode : std::string());
  OnLangChanged.Invoke();
}

std::string LocalizationManager::Localize(const std::string& key) const {
  return LocalizationUtils::Localize(currentLocale_.get(), key);
}

std::string LocalizationManager::LocalizeWithInstance(const Engine::Scene& scene, const std::string& key) {
  const LocalizationManager* manager = Instance(scene);
  return LocalizationUtils::Localize(manager ? manager->CurrentLocale() : nullptr, key);
}

std::string LocalizationManager::LocalizePluralWithInstance(const Engine::Scene& scene, const std::string& key,
                                                            int64_t count) {
  const LocalizationManager* manager = Instance(scene);
  return LocalizationUtils::LocalizePlural(manager ? manager->CurrentLocale() : nullptr, key, count);
}

}  // namespace Kesta::Toolkit::Localization
