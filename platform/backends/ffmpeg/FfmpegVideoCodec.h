#pragma once
// Decodes video clips with FFmpeg, on the main thread, one frame at a time. FFmpeg lives in a module
// of its own (VideoModule.h), loaded when the first clip opens: a run that shows no clip never loads
// it. Without the module, clips do not play and the log says why, once.
#include "platform/core/VideoClip.h"

namespace Engine {

class FfmpegVideoCodec final : public VideoCodec {
 public:
  // Clips larger than this are refused before any frame is decoded.
  static constexpr int MaxSide = 2048;

  std::unique_ptr<VideoDecoder> Open(const std::string& path, VideoClip& clip, std::string& error) override;
};

}  // namespace Engine
