/*
 * Builds the list of shipped locales from a folder on disk. The codes come from one list file,
 * each accepted code names a table beside it, and the tables that parse are then filled in from
 * the first of them. Trouble with a single code or table costs only that entry, while trouble with
 * the list file gives an empty result, so the caller still gets a list object.
 */
#include "toolkit/localization/LocalesList.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "platform/core/Files.h"
#include "platform/core/JsonUtility.h"
#include "platform/core/Log.h"
#include "toolkit/localization/LocaleCompletion.h"

namespace Kesta::Toolkit::Localization {

namespace {

std::vector<std::string> ReadCodes(const std::string& path) {
  const Engine::Json json = Engine::JsonUtility::Parse(Engine::Files::ReadAllText(path));
  // A document that is not an object yields end() here, so the next check reports it the same way
  // as a missing field.
  const auto list = json.is_object() ? json.find("locales") : json.end();
  if (list == json.end() || !list->is_array()) throw std::runtime_error("field 'locales': expected a list of codes");
  std::vector<std::string> codes;
  for (const auto& code : *list) {
    if (!code.is_string()) throw std::runtime_error("field 'locales': expected a list of codes");
    // Checked before the push: 64 codes are kept and the 65th ends the loop.
    if (codes.size() == LocalesList::maxLocales) {
      Engine::Log::Error("{0}: more than {1} locales are listed; the rest are left out", path, LocalesList::maxLocales);
      break;
    }
    codes.push_back(code.get<std::string>());
  }
  return codes;
}

}  // namespace

bool LocalesList::IsLanguageTag(const std::string& code) {
  // A language of two or three small letters, then subtags of letters and digits: "pt-BR", "zh-Hans".
  if (code.size() > 35) return false;
  size_t i = 0;
  while (i < code.size() && std::islower(static_cast<unsigned char>(code[i]))) ++i;
  if (i < 2 || i > 3) return false;
  while (i < code.size()) {
    if (code[i] != '-') return false;
    // For "pt-BR" start is 3 and i stops at 5, a subtag of two characters; "pt-" gives a length of
    // 0 and is refused.
    const size_t start = ++i;
    while (i < code.size() && std::isalnum(static_cast<unsigned char>(code[i]))) ++i;
    if (i - start < 1 || i - start > 8) return false;
  }
  return true;
}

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
  std::vector<std::string> read;
  std::vector<std::shared_ptr<LocaleDef>> locales;
  std::vector<std::string> paths;
  for (const std::string& code : codes) {
    if (!IsLanguageTag(code)) {
      Engine::Log::Error("{0}{1}: '{2}' is not a language code (such as \"fr\" or \"pt-BR\"); it is left out", base,
                         listFile, code);
      continue;
    }
    if (std::find(read.begin(), read.end(), code) != read.end()) {
      Engine::Log::Warning("{0}{1}: '{2}' is listed twice; its table is read once", base, listFile, code);
      continue;
    }
    // Noted before the table is read, so a repeated code whose table failed is not tried again.
    read.push_back(code);
    const std::string path = base + code + ".json";
    try {
      locales.push_back(LocaleDef::FromJson(Engine::Files::ReadAllText(path)));
      // Reached only once the table has parsed, which keeps paths[i] the file of locales[i].
      paths.push_back(path);
    } catch (const std::runtime_error& error) {
      Engine::Log::Error("{0}: {1}; the locale '{2}' is left out", path, error.what(), code);
    }
  }
  // Starts at 1 because the front table is the source the others are completed from.
  for (size_t i = 1; i < locales.size(); ++i) {
    CompleteFromDefault(*locales[i], *locales.front(), paths[i]);
  }
  list->locales.assign(locales.begin(), locales.end());
  return list;
}

}  // namespace Kesta::Toolkit::Localization
