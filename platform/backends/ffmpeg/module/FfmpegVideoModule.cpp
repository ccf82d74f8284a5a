// The video module: clips decoded with FFmpeg's libavformat, libavcodec and libswscale, one frame
// at a time, behind the plain functions of VideoModule.h.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backends/ffmpeg/VideoModule.h"

namespace {

// The video codecs of MP4 clips.
bool KnownCodec(AVCodecID id) {
  return id == AV_CODEC_ID_H264 || id == AV_CODEC_ID_HEVC || id == AV_CODEC_ID_MPEG4 || id == AV_CODEC_ID_VP9 ||
         id == AV_CODEC_ID_AV1;
}

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

class Decoder {
 public:
  ~Decoder() {
    sws_freeContext(scaler_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    avcodec_free_context(&codec_);
    avformat_close_input(&format_);
  }

  bool Init(const char* path, int maxSide, SpotlessVideoInfo& info, std::string& error) {
    // Clips are MP4 files: no other container is probed (FFmpeg reads hundreds, some of which open
    // further files or addresses), and nothing but the file itself is opened.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", "mov,mp4", 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    int result = avformat_open_input(&format_, path, nullptr, &options);
    av_dict_free(&options);
    if (result < 0) return Fail(error, "cannot open as an MP4 clip: " + AvError(result));
    result = avformat_find_stream_info(format_, nullptr);
    if (result < 0) return Fail(error, "no stream information: " + AvError(result));
    const AVCodec* decoder = nullptr;
    stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream_ < 0 || !decoder) return Fail(error, "no video stream");
    if (!KnownCodec(decoder->id)) return Fail(error, std::string("a clip in ") + decoder->name + ", not H.264, H.265, MPEG-4, VP9 or AV1");
    const AVStream* stream = format_->streams[stream_];
    codec_ = avcodec_alloc_context3(decoder);
    if (!codec_ || avcodec_parameters_to_context(codec_, stream->codecpar) < 0) return Fail(error, "bad codec parameters");
    // One thread: decoding a small clip must not compete with the frame.
    codec_->thread_count = 1;
    result = avcodec_open2(codec_, decoder, nullptr);
    if (result < 0) return Fail(error, "cannot decode: " + AvError(result));
    if (codec_->width <= 0 || codec_->height <= 0 || codec_->width > maxSide || codec_->height > maxSide) {
      return Fail(error, "a picture of " + std::to_string(codec_->width) + " x " + std::to_string(codec_->height) +
                             " is outside 1 to " + std::to_string(maxSide) + " pixels a side");
    }
    timeBase_ = av_q2d(stream->time_base);
    width_ = info.width = codec_->width;
    height_ = info.height = codec_->height;
    const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
    info.frameRate = rate.den > 0 ? av_q2d(rate) : 0;
    info.length = stream->duration > 0 ? static_cast<double>(stream->duration) * timeBase_
                                       : format_->duration > 0 ? static_cast<double>(format_->duration) / AV_TIME_BASE : 0;
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!frame_ || !packet_) return Fail(error, "out of memory");
    return true;
  }

  bool NextFrame(uint8_t* rgba, double& seconds) {
    while (true) {
      const int received = avcodec_receive_frame(codec_, frame_);
      if (received == 0) return Convert(rgba, seconds);
      if (received != AVERROR(EAGAIN)) return false;  // the end, or a broken stream
      if (draining_) return false;
      const int read = av_read_frame(format_, packet_);
      if (read < 0) {
        draining_ = true;
        avcodec_send_packet(codec_, nullptr);
        continue;
      }
      if (packet_->stream_index == stream_) {
        const int sent = avcodec_send_packet(codec_, packet_);
        av_packet_unref(packet_);
        if (sent < 0 && sent != AVERROR(EAGAIN)) return false;
      } else {
        av_packet_unref(packet_);
      }
    }
  }

 private:
  static bool Fail(std::string& error, const std::string& reason) {
    error = reason;
    return false;
  }

  bool Convert(uint8_t* rgba, double& seconds) {
    // The caller's buffer holds a picture of the size the clip had when it opened; a stream may
    // change its size on the way (the decoder's own size changes with it), and is then at its end.
    if (frame_->width != width_ || frame_->height != height_) return false;
    const int width = width_;
    const int height = height_;
    scaler_ = sws_getCachedContext(scaler_, width, height, static_cast<AVPixelFormat>(frame_->format), width, height,
                                   AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler_) return false;
    // Scaled into rows of room to spare: the scaler's vector code writes whole blocks of pixels, past
    // the end of a row whose width is no multiple of them, and so past the end of the caller's
    // picture. Then copied from the last row up, as textures hold pictures from the bottom.
    const size_t row = static_cast<size_t>(width) * 4;
    const size_t paddedRow = (row + 63) / 64 * 64 + 64;
    converted_.resize(paddedRow * static_cast<size_t>(height) + 64);
    uint8_t* destination[4] = {converted_.data(), nullptr, nullptr, nullptr};
    const int destinationStride[4] = {static_cast<int>(paddedRow), 0, 0, 0};
    sws_scale(scaler_, frame_->data, frame_->linesize, 0, height, destination, destinationStride);
    for (int y = 0; y < height; ++y) {
      std::memcpy(rgba + row * static_cast<size_t>(height - 1 - y), converted_.data() + paddedRow * static_cast<size_t>(y), row);
    }
    const int64_t timestamp = frame_->best_effort_timestamp != AV_NOPTS_VALUE ? frame_->best_effort_timestamp : frame_->pts;
    seconds = timestamp != AV_NOPTS_VALUE ? static_cast<double>(timestamp - StartTime()) * timeBase_ : 0;
    av_frame_unref(frame_);
    return true;
  }

  int64_t StartTime() const {
    const int64_t start = format_->streams[stream_]->start_time;
    return start != AV_NOPTS_VALUE ? start : 0;
  }

  AVFormatContext* format_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* scaler_ = nullptr;
  std::vector<uint8_t> converted_;
  int stream_ = -1;
  int width_ = 0;
  int height_ = 0;
  double timeBase_ = 0;
  bool draining_ = false;
};

}  // namespace

struct SpotlessVideo {
  Decoder decoder;
};

extern "C" {

__attribute__((visibility("default"))) SpotlessVideo* spotless_video_open(const char* path, int maxSide,
                                                                          SpotlessVideoInfo* info, char* error,
                                                                          size_t errorSize) {
  auto* video = new SpotlessVideo;
  std::string reason;
  if (video->decoder.Init(path, maxSide, *info, reason)) return video;
  delete video;
  if (errorSize > 0) std::snprintf(error, errorSize, "%s", reason.c_str());
  return nullptr;
}

__attribute__((visibility("default"))) int spotless_video_next(SpotlessVideo* video, uint8_t* rgba, double* seconds) {
  return video->decoder.NextFrame(rgba, *seconds) ? 1 : 0;
}

__attribute__((visibility("default"))) void spotless_video_close(SpotlessVideo* video) { delete video; }

}
