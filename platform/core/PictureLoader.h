#pragma once
// Brings pictures' pixels into memory. A picture is known by its size from the start and read
// from its file only when something needs its pixels. The default reads on the frame that first
// needs them and never ahead, so a run that draws nothing reads no picture. A drawing backend
// gives its runtime one that reads ahead on a thread of its own: the game hints which pictures may
// show soon (a city's, during the level-up transition), and their first frame finds them ready.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Sprite.h"
#include "platform/core/Texture2D.h"

namespace Engine {

// A picture's pixels as read by its source, or why they could not be.
struct PictureRead {
  std::vector<uint8_t> pixels;
  std::string error;

  static PictureRead From(const Texture2D::PixelSource& source);
  // Gives the texture its pixels; a failure is logged and leaves it transparent.
  void Into(const Texture2D& texture);
};

// A picture read away from the frames, for a picture in use whose file changed: its old pixels
// show until the new ones are swapped in, on a frame once the read is done.
class AsideRead {
 public:
  bool Done() const { return done_.load(std::memory_order_acquire); }
  // Once done, and only once.
  PictureRead Take() { return std::move(read_); }
  // By the reader.
  void Give(PictureRead read) {
    read_ = std::move(read);
    done_.store(true, std::memory_order_release);
  }

 private:
  PictureRead read_;
  std::atomic<bool> done_{false};
};

class PictureLoader {
 public:
  virtual ~PictureLoader() = default;
  // A hint: the picture may be shown soon. Pictures in memory or on the GPU are skipped.
  void Prefetch(const std::shared_ptr<Texture2D>& texture) { Hint(texture, NextHintOrder()); }
  // A hint numbered by NextHintOrder: one that came earlier and is given again (its GPU copy went
  // before it was read) keeps its place behind the hints that came after it.
  virtual void Hint(const std::shared_ptr<Texture2D>& texture, uint64_t order) = 0;
  // Puts the pixels into the texture now, waiting for a read that is under way.
  virtual void Finish(const Texture2D& texture) = 0;
  // Reads the pixels on the loader's thread, before any hint; one without a thread reads them now.
  virtual std::shared_ptr<AsideRead> ReadAside(Texture2D::PixelSource source);

  // Hints are numbered in the order they come, from 1.
  static uint64_t NextHintOrder();
  // Prefetch of the sprites' pictures (absent sprites and pictures in memory are skipped; a
  // picture on the GPU is hinted at again when its GPU copy goes).
  void PrefetchSprites(const std::vector<const Sprite*>& sprites);
  // The loader of the runtime whose assets the picture is one of; none when that runtime is gone
  // or the picture is no asset.
  static PictureLoader* Of(const Texture2D& texture);
};

class LazyPictureLoader : public PictureLoader {
 public:
  void Hint(const std::shared_ptr<Texture2D>& /*texture*/, uint64_t /*order*/) override {}
  void Finish(const Texture2D& texture) override;
};

// Where a runtime's pictures find its loader: textures hold it weakly, so a picture kept past its
// runtime reads its file on the spot.
struct PictureLoading {
  std::shared_ptr<PictureLoader> loader;
};

}  // namespace Engine
