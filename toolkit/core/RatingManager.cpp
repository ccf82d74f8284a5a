/*
 * Finds the store URL configured for the running platform and opens it. The static entry point
 * first looks up the scene's registered instance and then discards the result, so failures show
 * only in the log.
 */
#include "toolkit/core/RatingManager.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimePlatform.h"
#include "platform/core/UrlOpener.h"

namespace Kesta::Toolkit {

bool RatingManager::OpenRating() {
  const std::string running = Engine::ToString(Engine::Application::Platform());
  if (conf) {
    for (const RatingPlatformConf& entry : conf->platformsConf) {
      // Names must match exactly, and the first match wins, so a later entry for the same platform
      // is not reached.
      if (entry.platform != running) continue;
      runtime().urlOpener().OpenURL(entry.ratingUrl);
      return true;
    }
  }
  Engine::Log::Error("OpenRating called but no conf defined for current platform.");
  return false;
}

void RatingManager::TryOpenRating(const Engine::Scene& scene) {
  RatingManager* instance = Instance(scene);
  if (!instance) {
    Engine::Log::Error("TryOpenRating but there is not RatingManager instance in the scene.");
    return;
  }
  instance->OpenRating();
}

}  // namespace Kesta::Toolkit
