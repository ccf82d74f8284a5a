#pragma once
// The interface's language: the locales shipped under assets/locales, and the player's choice
// from the command line over the device's language.
#include <string>

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SystemLanguage.h"
#include "toolkit/localization/LocalesList.h"

namespace InterfaceLanguage {

// Empty when the code names a shipped locale (which then stands for the device's language), in
// any case and with or without a region ("FR", "fr-FR"); otherwise the error, naming the code and
// the shipped ones.
std::string Choose(const Engine::Runtime& runtime, const std::string& code);
// The localisation manager, picking its locale as it is created: the language chosen on the
// command line, else the player's saved choice, else the device's.
void Add(Engine::Scene& scene);
// The shipped locales, read once per assets folder.
std::shared_ptr<const Kesta::Toolkit::Localization::LocalesList> Locales(const Engine::Runtime& runtime);
// The first of the device's languages ("pt-BR", "ja", in order of preference) the game speaks.
std::optional<Engine::SystemLanguage> FirstSpoken(const Engine::Runtime& runtime, const std::vector<std::string>& tags);

}  // namespace InterfaceLanguage
