/*
 * Opens the default SDL device and, once per frame, measures its queue and has the mixer make only
 * what is missing. Without a device NewFrame and Shutdown return at once, so both may be called
 * after a failed Init.
 */
#include "platform/backends/sdl2/SdlAudio.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace Engine {

namespace {
// How far ahead of the device the queue is kept: a few frames, so a slow frame does not click.
constexpr double QueueAheadSeconds = 0.07;
}  // namespace

SdlAudio::~SdlAudio() { Shutdown(); }

bool SdlAudio::Init() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("No sound: {0}", SDL_GetError());
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = 48000;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    Log::Warning("No sound: {0}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // SDL may grant another rate than asked, so the mixer is built for the one obtained; format and
  // channel count stay as asked.
  rate_ = obtained.freq;
  mixer_ = std::make_unique<AudioSourceMixer>(rate_);
  // SDL opens devices paused; this starts playback.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudio::NewFrame(const Scene& scene) {
  if (device_ == 0) return;
  const auto queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / sizeof(float));
  // At 48000 Hz the goal is about 3360 samples; with 2560 still queued, about 800 are mixed.
  const int wanted = static_cast<int>(QueueAheadSeconds * rate_) - queued;
  if (wanted <= 0) return;
  const std::vector<float> samples = mixer_->Mix(scene, wanted);
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size() * sizeof(float)));
}

void SdlAudio::Shutdown() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  mixer_.reset();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace Engine
