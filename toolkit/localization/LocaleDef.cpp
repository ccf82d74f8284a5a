/*
 * Turns a locale file's JSON into a LocaleDef, checking language, code and texts in that order and
 * throwing at the first fault, so a caller gets a whole table or none. Test passes a finished
 * locale to the scene's manager.
 */
#include "toolkit/localization/LocaleDef.h"

#include <stdexcept>

#include "platform/core/JsonUtility.h"
#include "toolkit/localization/LocalizationManager.h"

namespace Kesta::Toolkit::Localization {

namespace {

// The enumeration's value named exactly so ("French").
bool ParseLanguageName(const std::string& name, Engine::SystemLanguage& out) {
  // Walks the enumeration by number, so it relies on Unknown being the last value; names added
  // after it would not be found.
  for (int i = 0; i <= static_cast<int>(Engine::SystemLanguage::Unknown); ++i) {
    const auto language = static_cast<Engine::SystemLanguage>(i);
    if (name == Engine::ToString(language)) {
      out = language;
      return true;
    }
  }
  return false;
}

}  // namespace

std::shared_ptr<LocaleDef> LocaleDef::FromJson(const std::string& text) {
  const Engine::Json json = Engine::JsonUtility::Parse(text);
  if (!json.is_object()) throw std::runtime_error("expected an object");
  auto locale = std::make_shared<LocaleDef>();
  const auto language = json.find("language");
  // The end test comes first because an end iterator must not be dereferenced.
  if (language == json.end() || !language->is_string()) {
    throw std::runtime_error("field 'language': expected the name of a language, such as \"English\"");
  }
  const std::string name = language->get<std::string>();
  if (!ParseLanguageName(name, locale->language)) {
    throw std::runtime_error("field 'language': unknown language '" + name + "'");
  }
  // This field is optional: absent, the code stays empty, but a value of another type is an error.
  if (const auto code = json.find("languageCode"); code != json.end()) {
    if (!code->is_string()) throw std::runtime_error("field 'languageCode': expected a string");
    locale->languageCode = code->get<std::string>();
  }
  const auto texts = json.find("texts");
  if (texts == json.end() || !texts->is_object()) throw std::runtime_error("field 'texts': expected an object");
  for (const auto& [key, value] : texts->items()) {
    if (!value.is_string()) throw std::runtime_error("field 'texts." + key + "': expected a string");
    locale->keys.Set(key, value.get<std::string>());
  }
  return locale;
}

void LocaleDef::Test(const Engine::Scene& scene) const {
  // shared_from_this needs a locale already owned by a shared_ptr, as those from FromJson are;
  // otherwise it throws. Without a manager in the scene nothing happens.
  if (LocalizationManager* manager = LocalizationManager::Instance(scene)) manager->TestLocale(shared_from_this());
}

}  // namespace Kesta::Toolkit::Localization
