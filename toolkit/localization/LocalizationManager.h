#pragma once
// Picks the locale of the device's language at start (when told to) and turns keys into texts.
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/SystemLanguage.h"
#include "toolkit/core/UniqueInstance.h"
#include "toolkit/localization/LocaleDef.h"
#include "toolkit/localization/LocalesList.h"

namespace Kesta::Toolkit::Localization {

class LocalizationManager final : public Engine::ComponentT<LocalizationManager, UniqueInstance<LocalizationManager>> {
 public:
  static constexpr const char* FullTypeName = "Kesta.Toolkit.Localization.LocalizationManager";

  std::shared_ptr<const LocalesList> localesList;
  bool autoSetLang = false;
  Engine::Event<> OnLangChanged;

  const LocaleDef* CurrentLocale() const { return currentLocale_.get(); }

  // The first locale of the language (the device's for Unknown), else the default one.
  void SetLanguage(Engine::SystemLanguage lang);
  void TestLocale(std::shared_ptr<const LocaleDef> locale);
  std::string Localize(const std::string& key) const;
  // Through the registered manager; "#####" for a non-empty key when there is none.
  static std::string LocalizeWithInstance(const Engine::Scene& scene, const std::string& key);
  // The form of a counted text for the count (LocalizationUtils::LocalizePlural), through the manager.
  static std::string LocalizePluralWithInstance(const Engine::Scene& scene, const std::string& key, int64_t count);

 protected:
  void AwakeInstance() override;

 private:
  std::shared_ptr<const LocaleDef> currentLocale_;
};

}  // namespace Kesta::Toolkit::Localization
