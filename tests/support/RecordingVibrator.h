#pragma once
// A vibrator that remembers every call, installed for the duration of a test.
#include <memory>
#include <vector>

#include "platform/core/Vibrator.h"

struct RecordingVibrator : Engine::Vibrator {
  struct Shot {
    int64_t milliseconds;
    int amplitude;
    friend bool operator==(const Shot&, const Shot&) = default;
  };

  int apiLevel = 26;
  std::vector<Shot> shots;
  std::vector<std::vector<int>> waveformAmplitudes;

  int ApiLevel() const override { return apiLevel; }
  bool HasVibrator() const override { return true; }
  bool HasAmplitudeControl() const override { return true; }
  void OneShot(int64_t milliseconds, int amplitude) override { shots.push_back({milliseconds, amplitude}); }
  void Waveform(const std::vector<int64_t>&, const std::vector<int>& amplitudes, int) override {
    waveformAmplitudes.push_back(amplitudes);
  }

  // Installs a fresh one and puts the silent one back at the end of the scope.
  class Scope {
   public:
    Scope() : vibrator(std::make_shared<RecordingVibrator>()) { Engine::Vibrator::Install(vibrator); }
    ~Scope() { Engine::Vibrator::Install(nullptr); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    RecordingVibrator& operator*() const { return *vibrator; }
    RecordingVibrator* operator->() const { return vibrator.get(); }

   private:
    std::shared_ptr<RecordingVibrator> vibrator;
  };
};
