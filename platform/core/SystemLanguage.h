#pragma once
// The languages the device may report, and how a locale name ("fr_FR.UTF-8", "pt-BR", "de") or a
// two-letter code maps to them.
#include <string_view>

namespace Engine {

enum class SystemLanguage {
  Arabic, Catalan, Chinese, Czech, Danish, Dutch, English, Finnish, French, German, Greek, Hebrew,
  Hungarian, Indonesian, Italian, Japanese, Korean, Norwegian, Polish, Portuguese, Romanian, Russian,
  Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, Unknown
};

// "French", "Unknown"...
const char* ToString(SystemLanguage language);
// Arabic and Hebrew.
bool WritesRightToLeft(SystemLanguage language);
// "fr"; "" for Unknown.
const char* LanguageCode(SystemLanguage language);
// The language of a locale name or a language code, case-insensitive; Unknown when there is none
// ("C", "POSIX", "", or a language not listed).
SystemLanguage SystemLanguageFromLocale(std::string_view locale);
// The language of the environment's locale: the first of LC_ALL, LC_MESSAGES and LANG that is set.
SystemLanguage SystemLanguageFromEnvironment();

}  // namespace Engine
