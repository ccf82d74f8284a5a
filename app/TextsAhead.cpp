/*
 * Passes every text of the current locale to the renderer, once per language.
 */
#include "app/TextsAhead.h"

#include <vector>

#include "toolkit/localization/LocalizationManager.h"

void TextsAhead::Update(const Engine::Scene& scene, Engine::GlesRenderer& renderer) {
  if (prepared_ && scene.textLanguage() == language_) return;
  const auto* manager = scene.FindObjectOfType<Kesta::Toolkit::Localization::LocalizationManager>();
  const auto* locale = manager ? manager->CurrentLocale() : nullptr;
  // Nothing is recorded here, so the next call tries again until a locale exists.
  if (!locale) return;
  std::vector<std::string> texts;
  for (const auto& [key, text] : locale->keys) texts.push_back(text);
  renderer.PrepareTexts(texts);
  language_ = scene.textLanguage();
  prepared_ = true;
}
