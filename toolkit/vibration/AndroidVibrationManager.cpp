/*
 * Sends one-shot and waveform vibrations to the vibrator of the runtime passed in. Calls reach it
 * through Bound, which compares its stamp with the last one seen and drops the cached answers when
 * they differ; an answer is then fetched on first need and kept. Waveforms are checked before they
 * are sent.
 */
#include "toolkit/vibration/AndroidVibrationManager.h"

#include "platform/core/Log.h"

Engine::Vibrator& AndroidVibrationManager::Bound(const Runtime& runtime) {
  Engine::Vibrator& current = runtime.vibrator();
  // An empty stamp differs from any number, so the first call on a thread takes this branch too.
  if (boundStamp != runtime.vibratorStamp()) {
    boundStamp = runtime.vibratorStamp();
    defaultAmplitude.reset();
    _hasVibrator.reset();
    _hasAmplitudeControl.reset();
    _sdkInt.reset();
  }
  return current;
}

int AndroidVibrationManager::SdkInt(const Runtime& runtime) {
  // Bound comes first, as it may empty the cache that the next line reads.
  Engine::Vibrator& bound = Bound(runtime);
  if (!_sdkInt) _sdkInt = bound.ApiLevel();
  return *_sdkInt;
}

int AndroidVibrationManager::DefaultAmplitude(const Runtime& runtime) {
  Bound(runtime);
  if (!defaultAmplitude) defaultAmplitude = Engine::Vibrator::DefaultAmplitude;
  return *defaultAmplitude;
}

void AndroidVibrationManager::CreateOneShot(const Runtime& runtime, int64_t milliseconds) {
  if (SdkInt(runtime) < kEffectsApiLevel) {
    Bound(runtime).OneShot(milliseconds, Engine::Vibrator::DefaultAmplitude);
  } else {
    Bound(runtime).OneShot(milliseconds, DefaultAmplitude(runtime));
  }
}

void AndroidVibrationManager::CreateOneShot(const Runtime& runtime, int64_t milliseconds, int amplitude) {
  // Below level 26 the strength asked for is replaced by the default one; the length is kept.
  Bound(runtime).OneShot(milliseconds, SdkInt(runtime) < kEffectsApiLevel ? Engine::Vibrator::DefaultAmplitude : amplitude);
}

// The service refuses such patterns with an exception; here they are logged and not played.
bool AndroidVibrationManager::ValidWaveform(const std::vector<int64_t>& timings, const std::vector<int>* amplitudes,
                                            int repeat) {
  // With three timings, -1 to 2 pass and 3 is refused; with none, only -1 passes. The size is cast
  // to int because, compared with an unsigned size, -1 would turn into a huge number.
  if (repeat < -1 || repeat >= static_cast<int>(timings.size())) {
    Engine::Log::Error("Vibration waveform repeat index {0} is outside its {1} timings", repeat, timings.size());
    return false;
  }
  if (amplitudes && amplitudes->size() != timings.size()) {
    Engine::Log::Error("Vibration waveform has {0} timings but {1} amplitudes", timings.size(), amplitudes->size());
    return false;
  }
  return true;
}

void AndroidVibrationManager::CreateWaveform(const Runtime& runtime, const std::vector<int64_t>& timings, int repeat) {
  if (ValidWaveform(timings, nullptr, repeat)) Bound(runtime).Waveform(timings, {}, repeat);
}

void AndroidVibrationManager::CreateWaveform(const Runtime& runtime, const std::vector<int64_t>& timings,
                                             const std::vector<int>& amplitudes, int repeat) {
  // Checked before the API level, so lists of unequal length are refused even below 26, where the
  // strengths would be dropped.
  if (!ValidWaveform(timings, &amplitudes, repeat)) return;
  Bound(runtime).Waveform(timings, SdkInt(runtime) < kEffectsApiLevel ? std::vector<int>{} : amplitudes, repeat);
}

bool AndroidVibrationManager::HasVibrator(const Runtime& runtime) {
  Engine::Vibrator& bound = Bound(runtime);
  if (!_hasVibrator) _hasVibrator = bound.HasVibrator();
  return *_hasVibrator;
}

bool AndroidVibrationManager::HasAmplituideControl(const Runtime& runtime) {
  if (SdkInt(runtime) < kEffectsApiLevel) return false;
  Engine::Vibrator& bound = Bound(runtime);
  if (!_hasAmplitudeControl) _hasAmplitudeControl = bound.HasAmplitudeControl();
  return *_hasAmplitudeControl;
}

void AndroidVibrationManager::Cancel(const Runtime& runtime) { Bound(runtime).Cancel(); }
