#pragma once
// GPU copies of the engine's textures. A texture seen for the first time is uploaded whole; after
// that only the rectangles its writers marked as changed go up, once per frame. A picture not
// drawn for a while (a city's wall no section shows any more) gives its GPU copy back; its file
// gives the pixels again when it is drawn or hinted at later.
#include <GLES2/gl2.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Texture2D.h"
#include "platform/render/AlphaTiles.h"

namespace Engine {

class TextureCache {
 public:
  // About two seconds at 60 frames a second: longer than any gap between two draws of a shown picture.
  static constexpr uint64_t DefaultKeepFrames = 120;

  explicit TextureCache(uint64_t keepFrames = DefaultKeepFrames) : keepFrames_(keepFrames) {}
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // The GPU texture, brought up to date with the pixels (at most once per frame).
  GLuint Bind(const std::shared_ptr<Texture2D>& texture);
  // The GPU texture when it exists (0 otherwise), without uploading.
  GLuint Find(const Texture2D& texture) const;
  // Whether a bound picture's texels are all opaque (as last uploaded whole; a run-time texture
  // that changed since counts as not).
  bool Opaque(const Texture2D& texture) const;
  // A bound run-time alpha texture's tiles (a mask's), as uploaded; null for other textures.
  const AlphaTiles* Tiles(const Texture2D& texture) const;
  // Starts a frame: counters reset; textures nobody holds any more are freed, and so are the GPU
  // copies of pictures not drawn for keepFrames frames.
  void NewFrame();

  uint64_t uploadedBytes() const { return uploadedBytes_; }  // this frame
  int uploads() const { return uploads_; }                   // this frame

 private:
  struct Entry {
    std::weak_ptr<Texture2D> texture;
    GLuint id = 0;
    uint64_t frame = 0;  // last frame it was brought up to date
    bool opaque = false;
    std::unique_ptr<AlphaTiles> tiles;
  };

  void UploadWhole(Texture2D& texture, Entry& entry);
  void UploadRect(Texture2D& texture, RectInt rect, Entry& entry);

  std::unordered_map<const Texture2D*, Entry> entries_;
  std::vector<uint8_t> scratch_;
  const uint64_t keepFrames_;
  uint64_t frame_ = 0;
  uint64_t uploadedBytes_ = 0;
  int uploads_ = 0;
};

}  // namespace Engine
