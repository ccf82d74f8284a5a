/*
 * Keeps the platform and the language choices in process-wide variables, shared by all runtimes
 * and scenes. The language is worked out on each call from the chosen one, then the device's
 * reported one, then the environment, so setting or clearing a choice shows at the next query.
 */
#include "platform/core/RuntimePlatform.h"

namespace Engine {

namespace {
RuntimePlatform running = RuntimePlatform::Desktop;
std::optional<SystemLanguage> languageOverride;
std::optional<SystemLanguage> deviceLanguage;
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
  // Reached only by a value outside the enum; having no default case lets compilers warn about an
  // unhandled platform.
  return "Unknown";
}

RuntimePlatform Application::Platform() { return running; }
void Application::SetPlatform(RuntimePlatform platform) { running = platform; }

SystemLanguage Application::SystemLanguage() {
  if (languageOverride) return *languageOverride;
  return deviceLanguage ? *deviceLanguage : SystemLanguageFromEnvironment();
}

void Application::SetSystemLanguage(std::optional<Engine::SystemLanguage> language) { languageOverride = language; }

std::optional<SystemLanguage> Application::ChosenLanguage() { return languageOverride; }

void Application::SetDeviceLanguage(std::optional<Engine::SystemLanguage> language) { deviceLanguage = language; }

}  // namespace Engine
