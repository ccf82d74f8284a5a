#pragma once
// One language's table of texts, read from assets/locales/<code>.json:
//   {"language": "French", "languageCode": "fr", "texts": {"key": "text", ...}}
// The texts keep their file order in `keys`.
#include <memory>
#include <string>

#include "platform/core/Scene.h"
#include "platform/core/SystemLanguage.h"
#include "toolkit/inventory/SerializableDictionary.h"

namespace Kesta::Toolkit::Localization {

class LocaleDef : public std::enable_shared_from_this<LocaleDef> {
 public:
  class KeysDic : public SerializableDictionary<std::string, std::string> {};

  Engine::SystemLanguage language = Engine::SystemLanguage::Unknown;
  std::string languageCode;
  KeysDic keys;

  // Throws std::runtime_error naming what is wrong: broken JSON, an unknown language, a text that
  // is not a string.
  static std::shared_ptr<LocaleDef> FromJson(const std::string& text);

  // Makes this locale current in the manager, to look at it in the running game.
  void Test(const Engine::Scene& scene) const;
};

}  // namespace Kesta::Toolkit::Localization
