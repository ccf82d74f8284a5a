#pragma once
// The game's vibrations as rumble of the first connected game controller (desktop haptics).
// Strengths 1..255 become motor speeds; the device default is a firm three quarters.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/core/Vibrator.h"

namespace Engine {

class SdlRumble final : public Vibrator {
 public:
  static constexpr uint16_t DefaultStrength = 0xC000;

  SdlRumble() = default;
  SdlRumble(const SdlRumble&) = delete;
  SdlRumble& operator=(const SdlRumble&) = delete;
  ~SdlRumble() override;

  // Controllers coming and going; the waveform being played moves on.
  void HandleEvent(const SDL_Event& event);
  void NewFrame(uint64_t nowMilliseconds);
  // Opens a controller already connected at start.
  void OpenFirst();

  bool HasVibrator() const override;
  bool HasAmplitudeControl() const override { return HasVibrator(); }
  void OneShot(int64_t milliseconds, int amplitude) override;
  void Waveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes, int repeat) override;
  void Cancel() override;

  static uint16_t MotorSpeed(int amplitude);

 private:
  void Open(int deviceIndex);
  void Rumble(uint16_t speed, int64_t milliseconds);

  SDL_GameController* controller_ = nullptr;
  // The waveform in play: segments of alternating off and on, the one reached and when it ends.
  std::vector<int64_t> timings_;
  std::vector<int> amplitudes_;
  int repeat_ = -1;
  size_t segment_ = 0;
  uint64_t segmentEnds_ = 0;
  uint64_t now_ = 0;
};

}  // namespace Engine
