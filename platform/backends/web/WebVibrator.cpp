#include "platform/backends/web/WebVibrator.h"

#include <emscripten.h>

namespace Engine {

namespace {

// clang-format off
EM_JS(int, CanVibrate, (), { return typeof navigator.vibrate === "function" ? 1 : 0; });

// pattern: vibrate, pause, vibrate ... in milliseconds.
EM_JS(void, Vibrate, (const double* pattern, int count), {
  if (typeof navigator.vibrate !== "function") return;
  navigator.vibrate(Array.from(HEAPF64.subarray(pattern >> 3, (pattern >> 3) + count)));
});
// clang-format on

}  // namespace

bool WebVibrator::HasVibrator() const { return CanVibrate() != 0; }

void WebVibrator::OneShot(int64_t milliseconds, int /*amplitude*/) {
  const double pattern[] = {static_cast<double>(milliseconds)};
  Vibrate(pattern, 1);
}

void WebVibrator::Waveform(const std::vector<int64_t>& timings, const std::vector<int>& /*amplitudes*/, int /*repeat*/) {
  // The motor's timings start with a pause, the browser's with a pulse.
  std::vector<double> pattern{0};
  for (const int64_t timing : timings) pattern.push_back(static_cast<double>(timing));
  Vibrate(pattern.data(), static_cast<int>(pattern.size()));
}

void WebVibrator::Cancel() {
  const double pattern[] = {0};
  Vibrate(pattern, 1);
}

}  // namespace Engine
