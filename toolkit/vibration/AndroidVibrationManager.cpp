/*
 * Forwards vibration requests to the installed engine vibrator and fits them to the API level it
 * reports. Calls reach the vibrator through Bound(), which drops the cached answers once another
 * one is installed. The level and the capabilities are asked for on first need and kept in static
 * optionals, where empty means not asked yet. Waveforms are checked before they are sent.
 */
#include "toolkit/vibration/AndroidVibrationManager.h"

#include "platform/core/Log.h"

Engine::Vibrator& AndroidVibrationManager::Bound() {
  Engine::Vibrator& current = Engine::Vibrator::Current();
  // An empty boundGeneration means first use; a differing one means the cached answers belong to
  // an earlier vibrator.
  if (!boundGeneration || *boundGeneration != Engine::Vibrator::Generation()) {
    boundGeneration = Engine::Vibrator::Generation();
    defaultAmplitude.reset();
    _hasVibrator.reset();
    _hasAmplitudeControl.reset();
    _sdkInt.reset();
  }
  return current;
}

int AndroidVibrationManager::SdkInt() {
  Engine::Vibrator& bound = Bound();
  // Bound() has to run before this test, since it may just have emptied the cache.
  if (!_sdkInt) _sdkInt = bound.ApiLevel();
  return *_sdkInt;
}

int AndroidVibrationManager::DefaultAmplitude() {
  // Called for its reset alone; the returned vibrator is not needed here.
  Bound();
  if (!defaultAmplitude) defaultAmplitude = Engine::Vibrator::DefaultAmplitude;
  return *defaultAmplitude;
}

void AndroidVibrationManager::CreateOneShot(int64_t milliseconds) {
  if (SdkInt() < kEffectsApiLevel) {
    Bound().OneShot(milliseconds, Engine::Vibrator::DefaultAmplitude);
  } else {
    Bound().OneShot(milliseconds, DefaultAmplitude());
  }
}

void AndroidVibrationManager::CreateOneShot(int64_t milliseconds, int amplitude) {
  Bound().OneShot(milliseconds, SdkInt() < kEffectsApiLevel ? Engine::Vibrator::DefaultAmplitude : amplitude);
}

// The service refuses such patterns with an exception; here they are logged and not played.
bool AndroidVibrationManager::ValidWaveform(const std::vector<int64_t>& timings, const std::vector<int>* amplitudes,
                                            int repeat) {
  // Without the cast, -1 would be compared as a huge unsigned number and refused. With three
  // timings, -1 to 2 pass; with none, only -1 does.
  if (repeat < -1 || repeat >= static_cast<int>(timings.size())) {
    Engine::Log::Error("Vibration waveform repeat index {0} is outside its {1} timings", repeat, timings.size());
    return false;
  }
  // A null pointer means the caller gave no strengths, so there is no length to compare.
  if (amplitudes && amplitudes->size() != timings.size()) {
    Engine::Log::Error("Vibration waveform has {0} timings but {1} amplitudes", timings.size(), amplitudes->size());
    return false;
  }
  return true;
}

void AndroidVibrationManager::CreateWaveform(const std::vector<int64_t>& timings, int repeat) {
  if (ValidWaveform(timings, nullptr, repeat)) Bound().Waveform(timings, {}, repeat);
}

void AndroidVibrationManager::CreateWaveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                                             int repeat) {
  if (!ValidWaveform(timings, &amplitudes, repeat)) return;
  // Below the effects level the strengths are replaced by an empty list, the same form the
  // overload without amplitudes sends.
  Bound().Waveform(timings, SdkInt() < kEffectsApiLevel ? std::vector<int>{} : amplitudes, repeat);
}

bool AndroidVibrationManager::HasVibrator() {
  Engine::Vibrator& bound = Bound();
  if (!_hasVibrator) _hasVibrator = bound.HasVibrator();
  return *_hasVibrator;
}

bool AndroidVibrationManager::HasAmplituideControl() {
  // Below the effects level the answer is no without asking the vibrator, and nothing is cached.
  if (SdkInt() < kEffectsApiLevel) return false;
  Engine::Vibrator& bound = Bound();
  if (!_hasAmplitudeControl) _hasAmplitudeControl = bound.HasAmplitudeControl();
  return *_hasAmplitudeControl;
}

void AndroidVibrationManager::Cancel() { Bound().Cancel(); }
