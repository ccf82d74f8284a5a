// The WAVE reader: any bytes decode to a clip of sane samples, or are refused with an IoError.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzFolder.h"
#include "platform/core/Files.h"
#include "platform/core/WaveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder quiet;
  std::shared_ptr<Engine::AudioClip> clip;
  try {
    clip = Engine::WaveFile::Decode(std::string(reinterpret_cast<const char*>(data), size), "fuzz.wav", "fuzz");
  } catch (const Engine::IoError&) {
    return 0;
  }
  if (clip->sampleRate <= 0 || clip->samples.size() > size) {
    std::fprintf(stderr, "decoded a clip of rate %d with %zu samples from %zu bytes\n", clip->sampleRate,
                 clip->samples.size(), size);
    std::abort();
  }
  return 0;
}
