#pragma once
// GPU copies of the engine's textures. A texture seen for the first time is uploaded whole; after
// that only the rectangles its writers marked as changed go up, once per frame.
#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Texture2D.h"

namespace Engine {

class TextureCache {
 public:
  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // The GPU texture, brought up to date with the pixels (at most once per frame).
  GLuint Bind(const std::shared_ptr<Texture2D>& texture);
  // The GPU texture when it exists (0 otherwise), without uploading.
  GLuint Find(const Texture2D& texture) const;
  // Starts a frame: counters reset; textures nobody holds any more are freed.
  void NewFrame();

  uint64_t uploadedBytes() const { return uploadedBytes_; }  // this frame
  int uploads() const { return uploads_; }                   // this frame

 private:
  struct Entry {
    std::weak_ptr<Texture2D> texture;
    GLuint id = 0;
    uint64_t frame = 0;  // last frame it was brought up to date
  };

  void UploadWhole(Texture2D& texture);
  void UploadRect(Texture2D& texture, RectInt rect);

  std::unordered_map<const Texture2D*, Entry> entries_;
  std::vector<uint8_t> scratch_;
  uint64_t frame_ = 0;
  uint64_t uploadedBytes_ = 0;
  int uploads_ = 0;
};

}  // namespace Engine
