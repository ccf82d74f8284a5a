/*
 * Goes from the localization manager to its current locale to the text under the title key, and
 * falls back to surface.title where a step finds nothing.
 */
#include "game/screens/SurfaceTitle.h"

#include "toolkit/localization/LocalizationManager.h"

std::string LocalizedTitle(const Engine::Scene& scene, const SurfaceDef& surface) {
  using Kesta::Toolkit::Localization::LocalizationManager;
  const LocalizationManager* manager = LocalizationManager::Instance(scene);
  const auto* locale = manager ? manager->CurrentLocale() : nullptr;
  const std::string* text = locale ? locale->keys.Find(surface.TitleKey()) : nullptr;
  return text ? *text : surface.title;
}
