// Video containers: any bytes as a clip's file open as an MP4 clip (within the size a clip may
// have) or are refused with a reason; an open clip decodes frame after frame to its end, never a
// crash.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzFolder.h"
#include "platform/backends/ffmpeg/FfmpegVideoCodec.h"
#include "platform/core/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  static Engine::FfmpegVideoCodec codec;
  const std::string path = (folder.Path() / "fuzz.mp4").string();
  Engine::Files::WriteAllText(path, std::string_view(reinterpret_cast<const char*>(data), size));
  Engine::VideoClip clip{"fuzz", path};
  std::string error;
  const std::unique_ptr<Engine::VideoDecoder> decoder = codec.Open(path, clip, error);
  if (!decoder) return 0;
  std::vector<uint8_t> rgba;
  double seconds = 0;
  // A clip is a few seconds long; more frames than that add nothing but time.
  for (int frame = 0; frame < 120 && decoder->NextFrame(rgba, seconds); ++frame) {
  }
  return 0;
}
