/*
 * Loads the locales named in a list file, in the order of that list. Failures are logged at two
 * levels: a bad list file gives an empty result, while a bad locale file costs only that locale.
 * The returned pointer is never null, so callers need to check for an empty list instead.
 */
#include "toolkit/localization/LocalesList.h"

#include <stdexcept>

#include "platform/core/Files.h"
#include "platform/core/JsonUtility.h"
#include "platform/core/Log.h"

namespace Kesta::Toolkit::Localization {

namespace {

std::vector<std::string> ReadCodes(const std::string& path) {
  const Engine::Json json = Engine::JsonUtility::Parse(Engine::Files::ReadAllText(path));
  // A root that is not an object gives the end iterator, so it fails the same check as a missing
  // field.
  const auto list = json.is_object() ? json.find("locales") : json.end();
  if (list == json.end() || !list->is_array()) throw std::runtime_error("field 'locales': expected a list of codes");
  std::vector<std::string> codes;
  for (const auto& code : *list) {
    // One entry that is not a string rejects the whole list.
    if (!code.is_string()) throw std::runtime_error("field 'locales': expected a list of codes");
    codes.push_back(code.get<std::string>());
  }
  return codes;
}

}  // namespace

std::shared_ptr<const LocalesList> LocalesList::Load(const std::string& assetsRoot) {
  auto list = std::make_shared<LocalesList>();
  const std::string base = assetsRoot + "/" + folder + "/";
  std::vector<std::string> codes;
  try {
    codes = ReadCodes(base + listFile);
  } catch (const std::runtime_error& error) {
    Engine::Log::Error("{0}{1}: {2}; no locale is loaded", base, listFile, error.what());
    return list;
  }
  for (const std::string& code : codes) {
    const std::string path = base + code + ".json";
    // Caught inside the loop: with codes en, fr, de and a broken fr.json, en and de are still
    // loaded.
    try {
      list->locales.push_back(LocaleDef::FromJson(Engine::Files::ReadAllText(path)));
    } catch (const std::runtime_error& error) {
      Engine::Log::Error("{0}: {1}; the locale '{2}' is left out", path, error.what(), code);
    }
  }
  return list;
}

}  // namespace Kesta::Toolkit::Localization
