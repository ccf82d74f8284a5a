#pragma once
// Many small pictures in one texture, so that they draw in one batch. Boxes are packed in shelves
// from the bottom row up; when one no longer fits, the texture is replaced by a taller one holding
// the same rows (box positions in pixels stay valid, texture coordinates do not).
#include <memory>
#include <string>

#include "platform/core/Texture2D.h"

namespace Engine {

class AtlasTexture {
 public:
  AtlasTexture(TextureFormat format, int width, int firstHeight, int maxHeight, std::string name);

  // Finds room for a box (with a gap around it); false when the atlas is at its largest and full.
  bool Reserve(int width, int height, int& x, int& y);

  // Replaced by a taller texture when it grows; generation() counts those changes.
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  int generation() const { return generation_; }
  int maxHeight() const { return maxHeight_; }
  // Rows holding boxes so far.
  int usedHeight() const { return shelfY_ + shelfHeight_; }

 private:
  bool Grow();

  std::shared_ptr<Texture2D> texture_;
  int maxHeight_;
  int generation_ = 0;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace Engine
