#include "platform/core/Texture2D.h"

#include <algorithm>

namespace Engine {

Texture2D::Texture2D(int width, int height, TextureFormat format, std::string textureName)
    : name(std::move(textureName)),
      width_(std::max(0, width)),
      height_(std::max(0, height)),
      format_(format),
      data_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * static_cast<size_t>(BytesPerPixel()), 0) {
  MarkAllChanged();
}

void Texture2D::MarkChanged(RectInt rect) {
  const int x0 = std::max(rect.x, 0);
  const int y0 = std::max(rect.y, 0);
  const int x1 = std::min(rect.x + rect.width, width_);
  const int y1 = std::min(rect.y + rect.height, height_);
  ++version_;
  if (x1 <= x0 || y1 <= y0) return;
  changed_ = RectInt::Union(changed_, {x0, y0, x1 - x0, y1 - y0});
}

RectInt Texture2D::TakeChangedRect() {
  const RectInt taken = changed_;
  changed_ = {};
  return taken;
}

}  // namespace Engine
