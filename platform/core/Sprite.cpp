/*
 * Builds sprites over a shared texture and derives their world size from the pixel rectangle.
 */
#include "platform/core/Sprite.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                       std::string name) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  // Zero, negative and NaN values fall back to 100, so WorldSize never divides by zero.
  sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  return sprite;
}

void Sprite::ShowWhole(std::shared_ptr<Texture2D> texture) {
  // The size is read first, because the move below empties the pointer.
  rect_ = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  texture_ = std::move(texture);
}

// 200 pixels at 100 per unit are 2 units.
Vec2 Sprite::WorldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }

}  // namespace Engine
