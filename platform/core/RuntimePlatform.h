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

  // The language chosen (by the player, the command line or a test), else the device's: the one
  // a backend reports (the browser's), else the environment's locale.
  static Engine::SystemLanguage SystemLanguage();
  // Nothing goes back to the device's language.
  static void SetSystemLanguage(std::optional<Engine::SystemLanguage> language);
  static std::optional<Engine::SystemLanguage> ChosenLanguage();
  // The device's language as a backend knows it; nothing: the environment's locale.
  static void SetDeviceLanguage(std::optional<Engine::SystemLanguage> language);
};

}  // namespace Engine
