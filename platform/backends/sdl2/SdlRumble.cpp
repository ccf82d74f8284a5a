/*
 * Turns vibration requests into rumble on the first game controller that opens. A one-shot starts
 * at once; a waveform is stored and played segment by segment from NewFrame, which also keeps the
 * clock that new waveforms start from. A non-empty timings_ means a waveform is running, so
 * OneShot and Cancel clear it to keep NewFrame from starting further segments.
 */
#include "platform/backends/sdl2/SdlRumble.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Engine {

namespace {
// SDL takes the length as 32 bits; nothing the game asks lasts longer than this.
constexpr int64_t LongestRumbleMilliseconds = 10000;
// A controller's motors need about this long to spin up: shorter pulses (a phone's 25 ms tick) go unfelt.
constexpr int64_t ShortestFeltMilliseconds = 40;
}  // namespace

SdlRumble::~SdlRumble() {
  if (controller_) SDL_GameControllerClose(controller_);
}

uint16_t SdlRumble::MotorSpeed(int amplitude) {
  if (amplitude == DefaultAmplitude) return DefaultStrength;
  // Multiplying by 257 spreads 0..255 over the full 16 bits: 255 gives 65535 and 128 gives 32896.
  return static_cast<uint16_t>(std::clamp(amplitude, 0, 255) * 257);
}

void SdlRumble::OpenFirst() {
  for (int index = 0; index < SDL_NumJoysticks() && !controller_; ++index) Open(index);
}

void SdlRumble::Open(int deviceIndex) {
  if (controller_ || !SDL_IsGameController(deviceIndex)) return;
  controller_ = SDL_GameControllerOpen(deviceIndex);
  if (controller_) Log::Info("Game controller '{0}' rumbles for vibrations", SDL_GameControllerName(controller_));
}

void SdlRumble::HandleEvent(const SDL_Event& event) {
  // SDL passes a device index when a controller is added but an instance id when one is removed,
  // hence the different handling.
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    Open(event.cdevice.which);
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && controller_ &&
             event.cdevice.which == SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_))) {
    SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    OpenFirst();
  }
}

bool SdlRumble::HasVibrator() const { return controller_ && SDL_GameControllerHasRumble(controller_) == SDL_TRUE; }

void SdlRumble::Rumble(uint16_t speed, int64_t milliseconds) {
  if (!controller_) return;
  // Only pulses are lengthened: a request for 25 ms becomes 40, while a pause is not stretched.
  const int64_t felt = speed > 0 ? std::max(milliseconds, ShortestFeltMilliseconds) : milliseconds;
  const auto length = static_cast<Uint32>(std::clamp<int64_t>(felt, 0, LongestRumbleMilliseconds));
  SDL_GameControllerRumble(controller_, speed, speed, length);
}

void SdlRumble::OneShot(int64_t milliseconds, int amplitude) {
  timings_.clear();
  Rumble(MotorSpeed(amplitude), milliseconds);
}

void SdlRumble::Waveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes, int repeat) {
  timings_ = timings;
  amplitudes_ = amplitudes;
  repeat_ = repeat >= 0 && static_cast<size_t>(repeat) < timings.size() ? repeat : -1;
  // A repeated stretch that takes no time would spin for ever.
  int64_t repeatedLength = 0;
  for (size_t i = repeat_ < 0 ? timings.size() : static_cast<size_t>(repeat_); i < timings.size(); ++i) {
    repeatedLength += std::max<int64_t>(0, timings[i]);
  }
  // Timings {10, 0, 0} with repeat 1 would repeat only empty segments, so they play once.
  if (repeatedLength == 0) repeat_ = -1;
  segment_ = 0;
  segmentEnds_ = now_;
  NewFrame(now_);
}

void SdlRumble::NewFrame(uint64_t nowMilliseconds) {
  now_ = nowMilliseconds;
  // One call may pass several segments: with {0, 100, 50} the empty pause ends at once and the
  // pulse starts in the same frame.
  while (!timings_.empty() && now_ >= segmentEnds_) {
    if (segment_ >= timings_.size()) {
      if (repeat_ < 0) {
        timings_.clear();
        return;
      }
      segment_ = static_cast<size_t>(repeat_);
    }
    const int64_t length = std::max<int64_t>(0, timings_[segment_]);
    // With strengths, each segment has its own (0 is a pause); without, pauses and pulses alternate.
    uint16_t speed = segment_ % 2 == 1 ? DefaultStrength : 0;
    if (!amplitudes_.empty()) speed = segment_ < amplitudes_.size() ? MotorSpeed(amplitudes_[segment_]) : 0;
    Rumble(speed, length);
    // Counted from the planned end, not from now_, so late frames do not add up: if an end due at
    // 1100 is noticed at 1104, a following 50 ms segment still ends at 1150.
    segmentEnds_ += static_cast<uint64_t>(length);
    ++segment_;
  }
}

void SdlRumble::Cancel() {
  timings_.clear();
  Rumble(0, 0);
}

}  // namespace Engine
