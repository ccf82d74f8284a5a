#pragma once
// Plays a video clip into a texture, in real time; an interface image shows it through sprite().
// At the end of the clip it tells loopPointReached, then starts over when looping.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Image.h"
#include "platform/core/Ref.h"
#include "platform/core/Sprite.h"
#include "platform/core/Texture2D.h"
#include "platform/core/VideoClip.h"

namespace Engine {

class VideoPlayer final : public ComponentT<VideoPlayer> {
 public:
  std::shared_ptr<const VideoClip> clip;
  bool isLooping = false;
  // An interface image that shows the picture (optional).
  Ref<Image> targetImage;
  Event<VideoPlayer&> loopPointReached;

  VideoPlayer() = default;
  // A copy starts stopped, with a picture of its own.
  VideoPlayer(const VideoPlayer& other);

  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }
  double time() const { return time_; }
  // The clip's picture; nothing before the first Play of a clip that can be opened.
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }

  void VisitRefs(RefVisitor& visit) override { visit(targetImage); }

 protected:
  void Update() override;
  void OnDisable() override { Stop(); }

 private:
  bool Open();
  void Advance(double seconds);

  std::unique_ptr<VideoDecoder> decoder_;
  std::shared_ptr<Texture2D> texture_;
  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<const VideoClip> opened_;
  std::vector<uint8_t> pending_;
  std::vector<uint8_t> due_;
  double pendingTime_ = 0;
  bool frameWaiting_ = false;
  double time_ = 0;
  bool playing_ = false;
  uint64_t plays_ = 0;
};

}  // namespace Engine
