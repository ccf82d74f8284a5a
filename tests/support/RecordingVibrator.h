/*
 * Stands in for the device's vibrator in tests: it reports full support, stores what it is asked
 * to play, and lets the test compare the stored calls afterwards.
 */
#pragma once
// A vibrator that remembers every call.
#include <memory>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Vibrator.h"

struct RecordingVibrator : Engine::Vibrator {
  struct Shot {
    int64_t milliseconds;
    int amplitude;
    friend bool operator==(const Shot&, const Shot&) = default;
  };

  // A test may change this to make the vibrator report another API level.
  int apiLevel = 26;
  std::vector<Shot> shots;
  std::vector<std::vector<int>> waveformAmplitudes;

  int ApiLevel() const override { return apiLevel; }
  bool HasVibrator() const override { return true; }
  bool HasAmplitudeControl() const override { return true; }
  void OneShot(int64_t milliseconds, int amplitude) override { shots.push_back({milliseconds, amplitude}); }
  // Only the amplitudes are kept; the timings and the last argument are dropped.
  void Waveform(const std::vector<int64_t>&, const std::vector<int>& amplitudes, int) override {
    waveformAmplitudes.push_back(amplitudes);
  }

  // A fresh one, now the runtime's vibrator.
  static RecordingVibrator& GiveTo(Engine::Runtime& runtime) {
    auto vibrator = std::make_shared<RecordingVibrator>();
    runtime.SetVibrator(vibrator);
    return *vibrator;
  }
};
