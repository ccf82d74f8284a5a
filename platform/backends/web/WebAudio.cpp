#include "platform/backends/web/WebAudio.h"

#include <emscripten.h>

#include <cmath>
#include <vector>

#include "platform/core/Log.h"

namespace Engine {

namespace {

// Ahead of what plays: a browser's frames come less evenly than a desktop's.
constexpr double QueueAheadSeconds = 0.1;

// clang-format off
// Module.spotlessAudio: the context and when the queued sound ends (the tests read it too).
EM_JS(int, OpenAudio, (), {
  var ContextType = window.AudioContext || window.webkitAudioContext;
  if (!ContextType) return 0;
  var audio = Module.spotlessAudio = {context: new ContextType(), queuedUntil: 0, buffers: 0};
  var resume = function() { if (audio.context.state !== "running") audio.context.resume(); };
  ["touchend", "mouseup", "keydown", "click"].forEach(function(type) {
    window.addEventListener(type, resume, {capture: true, passive: true});
  });
  return audio.context.sampleRate;
});

// Seconds of sound queued beyond now, or -1 while the context waits for the player.
EM_JS(double, QueuedAudioSeconds, (), {
  var audio = Module.spotlessAudio;
  if (audio.context.state !== "running") return -1;
  return Math.max(0, audio.queuedUntil - audio.context.currentTime);
});

EM_JS(void, QueueAudio, (const float* samples, int count), {
  var audio = Module.spotlessAudio;
  var buffer = audio.context.createBuffer(1, count, audio.context.sampleRate);
  buffer.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + count));
  var source = audio.context.createBufferSource();
  source.buffer = buffer;
  source.connect(audio.context.destination);
  var start = Math.max(audio.queuedUntil, audio.context.currentTime);
  source.start(start);
  audio.queuedUntil = start + count / audio.context.sampleRate;
  audio.buffers++;
});
// clang-format on

}  // namespace

bool WebAudio::Init() {
  rate_ = OpenAudio();
  if (rate_ <= 0) {
    Log::Warning("No sound: this browser has no Web Audio");
    return false;
  }
  mixer_ = std::make_unique<AudioSourceMixer>(rate_);
  return true;
}

void WebAudio::NewFrame(const Scene& scene) {
  if (!mixer_) return;
  const double queued = QueuedAudioSeconds();
  if (queued < 0) return;
  const auto wanted = static_cast<int>(std::lround((QueueAheadSeconds - queued) * rate_));
  if (wanted <= 0) return;
  const std::vector<float> samples = mixer_->Mix(scene, wanted);
  QueueAudio(samples.data(), static_cast<int>(samples.size()));
}

}  // namespace Engine
