#include "platform/core/RuntimePlatform.h"

namespace Engine {

namespace {
RuntimePlatform running = RuntimePlatform::Desktop;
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
  return "Unknown";
}

RuntimePlatform Application::Platform() { return running; }
void Application::SetPlatform(RuntimePlatform platform) { running = platform; }

}  // namespace Engine
