/*
 * Drives a decoder by unscaled frame time and copies the newest due frame into a texture. Play
 * opens the clip and advances by zero; Update then advances while playing, and the end of the clip
 * either reopens it or stops. Frames pass from pending_, decoded ahead, through due_ to the
 * texture, with frameWaiting_ marking one that is not yet due.
 */
#include "platform/core/VideoPlayer.h"

#include <algorithm>
#include <cstring>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace Engine {

VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : ComponentT(other), clip(other.clip), isLooping(other.isLooping), targetImage(other.targetImage) {}

bool VideoPlayer::Open() {
  decoder_.reset();
  frameWaiting_ = false;
  time_ = 0;
  VideoCodec* codec = runtime().videoCodec();
  if (!clip || !codec) return false;
  VideoClip probed;
  std::string error;
  decoder_ = codec->Open(clip->path, probed, error);
  if (!decoder_) {
    Log::Error("Video {0} stopped: {1}", clip->name, error);
    return false;
  }
  // Looping the same clip keeps its texture and sprite; another clip or picture size gets new
  // ones.
  if (opened_ != clip || !texture_ || texture_->width() != probed.width || texture_->height() != probed.height) {
    texture_ = std::make_shared<Texture2D>(probed.width, probed.height, TextureFormat::RGBA32, "video_" + clip->name);
    sprite_ = Sprite::Create(texture_, {0, 0, static_cast<float>(probed.width), static_cast<float>(probed.height)},
                             {0.5f, 0.5f}, 100, clip->name);
  }
  opened_ = clip;
  if (Image* image = targetImage.Get()) image->sprite = sprite_;
  return true;
}

void VideoPlayer::Play() {
  // A restart from inside loopPointReached leaves playing_ true, so only this count reveals it to
  // Advance.
  ++plays_;
  playing_ = Open();
  // The first picture shows at once rather than one frame late.
  if (playing_) Advance(0);
}

void VideoPlayer::Stop() {
  playing_ = false;
  decoder_.reset();
}

void VideoPlayer::Update() {
  if (playing_ && decoder_) Advance(scene().time().unscaledDeltaTime);
}

void VideoPlayer::Advance(double seconds) {
  time_ += seconds;
  bool due = false;
  bool ended = false;
  // Catch up to the clock; only the newest frame that is due is shown.
  while (true) {
    if (!frameWaiting_) {
      if (!decoder_->NextFrame(pending_, pendingTime_)) {
        ended = true;
        break;
      }
      frameWaiting_ = true;
    }
    // With frames at 0, 0.04 and 0.08 s and the clock at 0.05 s, the second is shown and the third
    // waits.
    if (pendingTime_ > time_) break;
    std::swap(pending_, due_);
    frameWaiting_ = false;
    due = true;
  }
  // The copy below takes its length from the frame, so a frame of another size than the texture is
  // dropped.
  if (due && due_.size() == texture_->ByteSize()) {
    std::memcpy(texture_->data(), due_.data(), due_.size());
    texture_->MarkAllChanged();
  }
  if (!ended) return;
  const uint64_t play = plays_;
  loopPointReached.Invoke(*this);
  if (!playing_ || plays_ != play) return;  // the listener stopped it or started it again
  if (isLooping) {
    playing_ = Open();
  } else {
    Stop();
  }
}

}  // namespace Engine
