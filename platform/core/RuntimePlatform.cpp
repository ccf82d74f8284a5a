/*
 * Holds the process-wide platform and an optional language override. Without an override the
 * environment is asked at each call, so nothing is remembered here.
 */
#include "platform/core/RuntimePlatform.h"

namespace Engine {

namespace {
RuntimePlatform running = RuntimePlatform::Desktop;
std::optional<SystemLanguage> languageOverride;
}  // namespace

const char* ToString(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Desktop:
      return "Desktop";
    case RuntimePlatform::Android:
      return "Android";
    case RuntimePlatform::IPhonePlayer:
      return "IPhonePlayer";
  }
  // Reached only by a value outside the enumerators; leaving out a default case lets compilers
  // warn about an unhandled one.
  return "Unknown";
}

RuntimePlatform Application::Platform() { return running; }
void Application::SetPlatform(RuntimePlatform platform) { running = platform; }

SystemLanguage Application::SystemLanguage() {
  return languageOverride ? *languageOverride : SystemLanguageFromEnvironment();
}

void Application::SetSystemLanguage(std::optional<Engine::SystemLanguage> language) { languageOverride = language; }

}  // namespace Engine
