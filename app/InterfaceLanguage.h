#pragma once
// The interface's language: the locales shipped under assets/locales, and the player's choice
// from the command line over the device's language.
#include <string>

#include "platform/core/Scene.h"

namespace InterfaceLanguage {

// Empty when the code names a shipped locale (which then stands for the device's language), in
// any case and with or without a region ("FR", "fr-FR"); otherwise the error, naming the code and
// the shipped ones.
std::string Choose(const std::string& code);
// The localisation manager, picking its locale as it is created.
void Add(Engine::Scene& scene);

}  // namespace InterfaceLanguage
