/*
 * One table ties each language to its English name and its code, and the lookups scan it from
 * either side: by enum value for a name or code, by code for a locale. The environment's locale
 * goes through the same parsing as one given directly. Unknown has no row; it is what remains when
 * a scan finds nothing.
 */
#include "platform/core/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace Engine {

namespace {

// Both strings are literals, so the pointers handed out stay valid for the whole run.
struct Known {
  SystemLanguage language;
  const char* name;
  const char* code;
};

// A language added to the enum needs a row here, or it reads as "Unknown" with an empty code and
// no locale maps to it. Codes must be lower case, since the locale's is lowered before the
// comparison.
constexpr Known kLanguages[] = {
    {SystemLanguage::Arabic, "Arabic", "ar"},         {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", "zh"},       {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},         {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},       {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},         {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},           {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},   {SystemLanguage::Indonesian, "Indonesian", "id"},
    {SystemLanguage::Italian, "Italian", "it"},       {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},         {SystemLanguage::Norwegian, "Norwegian", "nb"},
    {SystemLanguage::Polish, "Polish", "pl"},         {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro"},     {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::Spanish, "Spanish", "es"},       {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},             {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},   {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
};

// Null for a value without a row, which callers turn into their own fallback text.
const Known* Find(SystemLanguage language) {
  for (const Known& known : kLanguages) {
    if (known.language == language) return &known;
  }
  return nullptr;
}

}  // namespace

const char* ToString(SystemLanguage language) {
  const Known* known = Find(language);
  return known ? known->name : "Unknown";
}

bool WritesRightToLeft(SystemLanguage language) {
  return language == SystemLanguage::Arabic || language == SystemLanguage::Hebrew;
}

const char* LanguageCode(SystemLanguage language) {
  const Known* known = Find(language);
  return known ? known->code : "";
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  // The language is what comes before the territory, the encoding and the modifier.
  const size_t end = locale.find_first_of("_-.@");
  // Without a separator end is npos and the whole text is taken: "pt-BR" gives "pt", while "C"
  // gives "c", which matches no row.
  std::string code(locale.substr(0, end));
  // The cast to unsigned char matters: tolower is undefined for negative values other than EOF.
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (code == "no" || code == "nn") code = "nb";  // every Norwegian written form
  if (code == "iw") code = "he";                  // the old code for Hebrew
  for (const Known& known : kLanguages) {
    if (code == known.code) return known.language;
  }
  return SystemLanguage::Unknown;
}

SystemLanguage SystemLanguageFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset, but a set one ends the search even if its language is
    // Unknown: LC_ALL=C hides LANG=fr_FR.
    if (value && *value) return SystemLanguageFromLocale(value);
  }
  return SystemLanguage::Unknown;
}

}  // namespace Engine
