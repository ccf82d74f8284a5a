#pragma once
// A picture to draw: a rectangle of a texture, a pivot and a size in world units.
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Texture2D.h"

namespace Engine {

// Widths in texture pixels of the edges a nine-sliced image keeps unstretched.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

class Sprite {
 public:
  // rect in texture pixels, pivot normalised within the rect (0.5, 0.5 = centre).
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                        std::string name = {});

  std::string name;
  SpriteBorder border;
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Size in world units.
  Vec2 WorldSize() const;
  // The sprite shows the whole of another texture (its picture's file changed, maybe its size).
  void ShowWhole(std::shared_ptr<Texture2D> texture);

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vec2 pivot_;
  float pixelsPerUnit_ = 100;
};

}  // namespace Engine
