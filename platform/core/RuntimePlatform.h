#pragma once
// The platform the game runs on, as the game's platform-specific choices see it.
namespace Engine {

enum class RuntimePlatform { Desktop, Android, IPhonePlayer };

// "Desktop", "Android", "IPhonePlayer": the names definitions use.
const char* ToString(RuntimePlatform platform);

class Application {
 public:
  // Desktop unless a backend (or a test) says otherwise.
  static RuntimePlatform Platform();
  static void SetPlatform(RuntimePlatform platform);
};

}  // namespace Engine
