#pragma once
// The interface's pictures copied into one texture the first time they are drawn, so that a whole
// canvas draws in one batch. A picture too large for it, or met once the atlas is full, draws from
// its own texture instead; one whose pixels change is copied again.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Sprite.h"
#include "platform/render/AtlasTexture.h"

namespace Engine {

struct TextureRegion {
  std::shared_ptr<Texture2D> texture;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  // Every texel the region's filtering reads is fully opaque: the whole region, or the part inside
  // the sprite's nine-slice borders.
  bool opaque = false;
  bool opaqueCenter = false;
};

class SpriteAtlas {
 public:
  static constexpr int MaxPackedSize = 512;

  SpriteAtlas();

  TextureRegion Find(const Sprite& sprite);
  // A white spot, for images without a picture.
  TextureRegion White() const;
  int generation() const { return atlas_.generation(); }
  const std::shared_ptr<Texture2D>& texture() const { return atlas_.texture(); }

 private:
  struct Opacity {
    Rect rect;
    SpriteBorder border;
    bool opaque = false, opaqueCenter = false;
  };
  struct Packed {
    std::weak_ptr<Texture2D> source;
    uint64_t version = 0;
    int x = -1, y = -1;  // -1: drawn from its own texture
    std::vector<Opacity> opacity;  // of each sprite drawn from the picture, found once
  };
  void Copy(const Texture2D& source, int x, int y);
  const Opacity& OpacityOf(Packed& packed, const Sprite& sprite) const;

  AtlasTexture atlas_;
  std::unordered_map<const Texture2D*, Packed> packed_;
  int whiteX_ = 0, whiteY_ = 0;
};

}  // namespace Engine
