#pragma once
// The phone's vibration motor through the browser's navigator.vibrate, where the browser has it
// (no strength control: every pulse is at the device's own strength).
#include "platform/core/Vibrator.h"

namespace Engine {

class WebVibrator : public Vibrator {
 public:
  bool HasVibrator() const override;
  void OneShot(int64_t milliseconds, int amplitude) override;
  // The browser cannot repeat a pattern: it plays once.
  void Waveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes, int repeat) override;
  void Cancel() override;
};

}  // namespace Engine
