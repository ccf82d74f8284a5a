#pragma once
// The platform the game runs on, as the game's platform-specific choices see it, and the device's
// language.
#include <optional>

#include "platform/core/SystemLanguage.h"

namespace Engine {

enum class RuntimePlatform { Desktop, Android, IPhonePlayer };

// "Desktop", "Android", "IPhonePlayer": the names definitions use.
const char* ToString(RuntimePlatform platform);

class Application {
 public:
  // Desktop unless a backend (or a test) says otherwise.
  static RuntimePlatform Platform();
  static void SetPlatform(RuntimePlatform platform);

  // The environment's locale unless overridden (by the app's language choice, or a test).
  static Engine::SystemLanguage SystemLanguage();
  // Nothing goes back to the environment's locale.
  static void SetSystemLanguage(std::optional<Engine::SystemLanguage> language);
};

}  // namespace Engine
