/*
 * Checks how a locale name becomes a language and which environment variable supplies that name.
 * LocaleEnvironment changes the process environment for the length of a scope, so each block
 * starts from the original values. The language override is process-wide as well and has to be
 * cleared by hand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/RuntimePlatform.h"

using Engine::Application;
using Engine::SystemLanguage;

namespace {

// Sets the locale variables for one test and puts the old values back.
class LocaleEnvironment {
 public:
  // A null argument removes the variable, while an empty string sets it to empty; the tests need
  // both cases.
  LocaleEnvironment(const char* all, const char* messages, const char* lang) {
    Set("LC_ALL", all);
    Set("LC_MESSAGES", messages);
    Set("LANG", lang);
  }
  ~LocaleEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
  }
  // A copy would restore the variables a second time, possibly after a later change.
  LocaleEnvironment(const LocaleEnvironment&) = delete;
  LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

 private:
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may not survive the change. nullopt records that the variable was not set, so that it is
    // removed again and not left empty.
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  // Holds the name pointers without copying the text, which works because the names are string
  // literals.
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

}  // namespace

TEST(SystemLanguage, LocaleNamesAndCodesMapToLanguages) {
  // Region, encoding and modifier do not affect the result, '-' separates as well as '_', and
  // letter case is ignored.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"fr_FR.UTF-8", SystemLanguage::French}, {"de_DE@euro", SystemLanguage::German},
      {"pt-BR", SystemLanguage::Portuguese},   {"NL", SystemLanguage::Dutch},
      {"es", SystemLanguage::Spanish},         {"en_GB.utf8", SystemLanguage::English},
      {"nn_NO", SystemLanguage::Norwegian},    {"C", SystemLanguage::Unknown},
      {"POSIX", SystemLanguage::Unknown},      {"", SystemLanguage::Unknown},
      {"xx_YY", SystemLanguage::Unknown},
  };
  for (const auto& [locale, language] : cases) {
    EXPECT_EQ(Engine::SystemLanguageFromLocale(locale), language) << locale;
  }
  EXPECT_STREQ(Engine::ToString(SystemLanguage::French), "French");
  EXPECT_STREQ(Engine::LanguageCode(SystemLanguage::Dutch), "nl");
  EXPECT_STREQ(Engine::LanguageCode(SystemLanguage::Unknown), "");
}

TEST(SystemLanguage, TheFirstLocaleVariableSetWinsUnlessOverridden) {
  {
    LocaleEnvironment environment("de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8");
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::German);
    Application::SetSystemLanguage(SystemLanguage::Dutch);
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::Dutch);
    // Clears the override; otherwise the blocks below would still get Dutch.
    Application::SetSystemLanguage(std::nullopt);
  }
  {
    // An empty LC_ALL counts as not set, so LC_MESSAGES decides.
    LocaleEnvironment environment("", "fr_FR.UTF-8", "es_ES.UTF-8");
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::French);
  }
  {
    LocaleEnvironment environment(nullptr, nullptr, "es_ES.UTF-8");
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::Spanish);
  }
  {
    LocaleEnvironment environment(nullptr, nullptr, nullptr);
    EXPECT_EQ(Application::SystemLanguage(), SystemLanguage::Unknown);
  }
}
