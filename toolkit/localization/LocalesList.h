#pragma once
// The shipped locales, in the order assets/locales/locales.json lists their codes
// ({"locales": ["en", "fr", ...]}); the first is the default one.
#include <memory>
#include <string>
#include <vector>

#include "toolkit/localization/LocaleDef.h"

namespace Kesta::Toolkit::Localization {

class LocalesList {
 public:
  static constexpr const char* folder = "locales";
  static constexpr const char* listFile = "locales.json";
  // Far more than the game speaks; a list past it is broken.
  static constexpr size_t maxLocales = 64;

  std::vector<std::shared_ptr<const LocaleDef>> locales;

  // A missing or broken list gives no locales; a missing or broken table, or a code that is not a
  // plain language tag (it names a file), is left out. Each is logged as an error naming the file.
  // A code listed again is read once. Every table is completed from the first one
  // (CompleteFromDefault).
  static std::shared_ptr<const LocalesList> Load(const std::string& assetsRoot);
  // "fr", "pt-BR", "zh-Hans": small letters, then subtags after dashes; no path can hide in one.
  static bool IsLanguageTag(const std::string& code);
};

}  // namespace Kesta::Toolkit::Localization
