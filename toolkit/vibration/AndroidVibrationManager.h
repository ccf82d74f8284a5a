#pragma once
// The vibrator calls of the game, as Android's vibrator service takes them: below API level 26 a
// plain duration (strengths dropped), from 26 on one-shot and waveform effects with strengths.
// They reach the platform through the installed engine vibrator.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Vibrator.h"

class AndroidVibrationManager {
 public:
  static void CreateOneShot(int64_t milliseconds);
  static void CreateOneShot(int64_t milliseconds, int amplitude);
  static void CreateWaveform(const std::vector<int64_t>& timings, int repeat);
  static void CreateWaveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes, int repeat);
  static bool HasVibrator();
  static bool HasAmplituideControl();
  static void Cancel();
  static bool IsSupport() { return true; }

 private:
  static constexpr int kEffectsApiLevel = 26;

  // The installed vibrator; binding another one (first use, or a backend's new one) empties the caches.
  static Engine::Vibrator& Bound();
  static int SdkInt();
  static int DefaultAmplitude();
  static bool ValidWaveform(const std::vector<int64_t>& timings, const std::vector<int>* amplitudes, int repeat);

  static inline std::optional<uint64_t> boundGeneration;
  static inline std::optional<int> defaultAmplitude;
  static inline std::optional<bool> _hasVibrator;
  static inline std::optional<bool> _hasAmplitudeControl;
  static inline std::optional<int> _sdkInt;
};
