#pragma once
// The device's vibration motor as the platform offers it (a phone's vibrator, a game controller's
// rumble). A backend gives its runtime its own; until then a silent one answers.
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Vibrator {
 public:
  static constexpr int DefaultAmplitude = -1;

  virtual ~Vibrator() = default;

  // The platform's API level; amplitudes and effects need 26 or more.
  virtual int ApiLevel() const { return 26; }
  virtual bool HasVibrator() const { return false; }
  virtual bool HasAmplitudeControl() const { return false; }
  // amplitude 1 to 255, or DefaultAmplitude for the device's own strength.
  virtual void OneShot(int64_t /*milliseconds*/, int /*amplitude*/) {}
  // Alternating off and on durations, repeated from index repeat (-1: once); amplitudes may be empty.
  virtual void Waveform(const std::vector<int64_t>& /*timings*/, const std::vector<int>& /*amplitudes*/, int /*repeat*/) {}
  virtual void Cancel() {}
};

}  // namespace Engine
