#include "platform/core/RuntimePlatform.h"

namespace Engine {

namespace {
RuntimePlatform running = RuntimePlatform::Desktop;
}  // namespace

RuntimePlatform Application::Platform() { return running; }
void Application::SetPlatform(RuntimePlatform platform) { running = platform; }

}  // namespace Engine
