// Locale tables: any bytes as the list of codes or as a table beside a default one are read (or
// refused with a message), every table afterwards holds every default text, and every key and every
// count turns into a text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFolder.h"
#include "platform/core/Files.h"
#include "toolkit/localization/LocalesList.h"
#include "toolkit/localization/LocalizationUtils.h"

using namespace Kesta::Toolkit::Localization;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  if (size == 0) return 0;
  const std::string root = (folder.Path() / "assets").string();
  const std::string locales = root + "/locales/";
  const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  const bool asList = data[0] & 1;
  Engine::Files::WriteAllText(locales + "locales.json", asList ? input : R"({"locales": ["en", "ru", "en"]})");
  Engine::Files::WriteAllText(locales + "en.json", R"({"language": "English", "languageCode": "en", "texts": {
      "a": "A {0}", "b": "{0} of {1:N0}", "n.one": "{0} thing", "n.other": "{0} things"}})");
  Engine::Files::WriteAllText(locales + "ru.json", asList ? R"({"language": "Russian", "texts": {"a": "{0}"}})" : input);
  const auto list = LocalesList::Load(root);
  if (list->locales.empty()) return 0;
  const LocaleDef& fallback = *list->locales.front();
  for (const auto& locale : list->locales) {
    for (const auto& [key, text] : fallback.keys) {
      if (!locale->keys.ContainsKey(key) && key.find(".one") == std::string::npos) {
        std::fprintf(stderr, "table '%s' lacks '%s' after completion\n", locale->languageCode.c_str(), key.c_str());
        std::abort();
      }
    }
    for (const auto& [key, text] : locale->keys) LocalizationUtils::Localize(locale.get(), key);
    for (const int64_t count : {int64_t{0}, int64_t{1}, int64_t{3}, int64_t{11}, INT64_MIN}) {
      LocalizationUtils::LocalizePlural(locale.get(), "n", count);
    }
  }
  return 0;
}
