#pragma once
// Decodes video clips with FFmpeg's libavformat, libavcodec and libswscale, on the main thread,
// one frame at a time.
#include "platform/core/VideoClip.h"

namespace Engine {

class FfmpegVideoCodec final : public VideoCodec {
 public:
  // Clips larger than this are refused before any frame is decoded.
  static constexpr int MaxSide = 2048;

  std::unique_ptr<VideoDecoder> Open(const std::string& path, VideoClip& clip, std::string& error) override;
};

}  // namespace Engine
