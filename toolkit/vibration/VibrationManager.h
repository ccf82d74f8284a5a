#pragma once
// The one entry point for vibrations: the player's switch, a rate limit where only a stronger
// request may follow within MinDelay, and the length and strength of each type.
#include <cstdint>

namespace Kesta::Toolkit::Vibration {

class VibrationManager {
 public:
  // In priority order.
  enum class VibrationType { SMALL = 0, MEDIUM = 1, BIG = 2 };

  static inline bool Enabled = true;
  static inline float MinDelay = 0.1f;
  static inline int64_t AndroidSmallLen = 25;
  static inline int AndroidSmallAmplitude = 64;
  static inline int64_t AndroidMediumLen = 100;
  static inline int AndroidMediumAmplitude = 128;
  static inline int64_t AndroidBigLen = 300;
  static inline int AndroidBigAmplitude = -1;
  static inline double lastVibrationFrameTime = -1;
  static inline VibrationType lastVibrationType = VibrationType::SMALL;

  static void Vibrate(VibrationType type);
  static const char* TypeName(VibrationType type);
};

}  // namespace Kesta::Toolkit::Vibration
