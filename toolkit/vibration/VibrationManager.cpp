/*
 * Turns a vibration type into a one-shot of set length and strength, unless vibrations are
 * switched off or the rate limit holds the request back. The time and type of the last request let
 * through decide about the next.
 */
#include "toolkit/vibration/VibrationManager.h"

#include "platform/core/Log.h"
#include "toolkit/vibration/AndroidVibrationManager.h"

namespace Kesta::Toolkit::Vibration {

const char* VibrationManager::TypeName(VibrationType type) {
  switch (type) {
    case VibrationType::SMALL: return "SMALL";
    case VibrationType::MEDIUM: return "MEDIUM";
    case VibrationType::BIG: return "BIG";
  }
  return "UNKNOWN";
}

void VibrationManager::Vibrate(const Engine::Scene& scene, VibrationType type) {
  if (!Enabled) {
    Engine::Log::Info("Vibration disabled");
    return;
  }
  const double now = scene.time().time;
  // Subtracted as doubles, so a small gap survives on a large clock. With a delay of 0.1, a SMALL
  // at 1.00 lets a MEDIUM at 1.05 through, but a SMALL at 1.08 is then dropped.
  const float elapsed = static_cast<float>(now - lastVibrationFrameTime);
  // A clock that went back (a new scene starts its game time at 0) counts as the delay being done.
  if (elapsed >= 0 && elapsed < MinDelay && lastVibrationType >= type) {
    Engine::Log::Info("Vibration ignored (lower or equal type {0} / {1} and delay not done {2}) ", TypeName(type),
                      TypeName(lastVibrationType), elapsed);
    return;
  }
  // Dropped requests return before this, so repeating them does not prolong the delay.
  lastVibrationFrameTime = now;
  lastVibrationType = type;
  switch (type) {
    case VibrationType::SMALL: AndroidVibrationManager::CreateOneShot(scene.runtime(), AndroidSmallLen, 64); break;
    case VibrationType::MEDIUM: AndroidVibrationManager::CreateOneShot(scene.runtime(), AndroidMediumLen, 128); break;
    case VibrationType::BIG: AndroidVibrationManager::CreateOneShot(scene.runtime(), AndroidBigLen, -1); break;
  }
  Engine::Log::Info("Vibrate {0}", TypeName(type));
}

}  // namespace Kesta::Toolkit::Vibration
