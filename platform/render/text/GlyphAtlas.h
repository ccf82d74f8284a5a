#pragma once
// One alpha texture holding the distance-field glyphs of every face and size, so that all the
// interface's text draws from one texture. Boxes are packed in shelves from the bottom row up; when
// one no longer fits the atlas is replaced by a taller texture holding the same rows.
#include <memory>

#include "platform/core/Texture2D.h"

namespace Engine {

class GlyphAtlas {
 public:
  static constexpr int Width = 1024;
  static constexpr int FirstHeight = 256;
  static constexpr int MaxHeight = 4096;

  GlyphAtlas();

  // Finds room for a box; false when the atlas is at its largest and full.
  bool Reserve(int width, int height, int& x, int& y);
  // Copies rows given top-down into the box at (x, y) and marks them for upload.
  void Write(int x, int y, int width, int height, const unsigned char* topDownRows);

  // Replaced by a taller texture when it grows; generation() counts those changes.
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  int generation() const { return generation_; }

 private:
  bool Grow();

  std::shared_ptr<Texture2D> texture_;
  int generation_ = 0;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
};

}  // namespace Engine
