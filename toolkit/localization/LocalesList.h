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

  std::vector<std::shared_ptr<const LocaleDef>> locales;

  // A missing or broken list gives no locales; a missing or broken table is left out. Each is
  // logged as an error naming the file.
  static std::shared_ptr<const LocalesList> Load(const std::string& assetsRoot);
};

}  // namespace Kesta::Toolkit::Localization
