#pragma once
// The vibrator calls of the game, as Android's vibrator service takes them: below API level 26 a
// plain duration (strengths dropped), from 26 on one-shot and waveform effects with strengths.
// They reach the platform through the runtime's vibrator; the answers cached about it are asked
// again of another one.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Vibrator.h"

class AndroidVibrationManager {
 public:
  using Runtime = Engine::Runtime;

  static void CreateOneShot(const Runtime& runtime, int64_t milliseconds);
  static void CreateOneShot(const Runtime& runtime, int64_t milliseconds, int amplitude);
  static void CreateWaveform(const Runtime& runtime, const std::vector<int64_t>& timings, int repeat);
  static void CreateWaveform(const Runtime& runtime, const std::vector<int64_t>& timings,
                             const std::vector<int>& amplitudes, int repeat);
  static bool HasVibrator(const Runtime& runtime);
  static bool HasAmplituideControl(const Runtime& runtime);
  static void Cancel(const Runtime& runtime);
  static bool IsSupport() { return true; }

 private:
  static constexpr int kEffectsApiLevel = 26;

  // The runtime's vibrator; binding another one empties the caches.
  static Engine::Vibrator& Bound(const Runtime& runtime);
  static int SdkInt(const Runtime& runtime);
  static int DefaultAmplitude(const Runtime& runtime);
  static bool ValidWaveform(const std::vector<int64_t>& timings, const std::vector<int>* amplitudes, int repeat);

  // Per thread, like the game that asks.
  static inline thread_local std::optional<uint64_t> boundStamp;
  static inline thread_local std::optional<int> defaultAmplitude;
  static inline thread_local std::optional<bool> _hasVibrator;
  static inline thread_local std::optional<bool> _hasAmplitudeControl;
  static inline thread_local std::optional<int> _sdkInt;
};
