#pragma once
// The one entry point for vibrations: the player's switch, a rate limit where only a stronger
// request may follow within MinDelay, and the length and strength of each type. The switch and
// the rate limit are the game's: one per thread, as a game runs its frames on one.
#include <cstdint>

#include "platform/core/Scene.h"

namespace Kesta::Toolkit::Vibration {

class VibrationManager {
 public:
  // In priority order.
  enum class VibrationType { SMALL = 0, MEDIUM = 1, BIG = 2 };

  static inline thread_local bool Enabled = true;
  static inline float MinDelay = 0.1f;
  static inline int64_t AndroidSmallLen = 25;
  static inline int AndroidSmallAmplitude = 64;
  static inline int64_t AndroidMediumLen = 100;
  static inline int AndroidMediumAmplitude = 128;
  static inline int64_t AndroidBigLen = 300;
  static inline int AndroidBigAmplitude = -1;
  static inline thread_local double lastVibrationFrameTime = -1;
  static inline thread_local VibrationType lastVibrationType = VibrationType::SMALL;

  // On the scene's clock, through its runtime's vibrator.
  static void Vibrate(const Engine::Scene& scene, VibrationType type);
  static const char* TypeName(VibrationType type);
};

}  // namespace Kesta::Toolkit::Vibration
