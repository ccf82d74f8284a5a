/*
 * Builds the triangles of one image and appends them to a mesh the caller owns. AddImageMesh first
 * chooses between the ordinary mesh and the one for opaque parts, then the shape: a nine-part
 * grid, a partly filled picture or a plain rectangle. Shapes are worked out in the element's local
 * units, and Vertex takes each point to the screen last. Nothing is kept between calls.
 */
#include "platform/render/ui/ImageMesh.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>
#include <vector>

namespace Engine {

namespace {

constexpr float Pi = 3.14159265358979f;

// Maps points of a rectangle in local units to the texture region it shows.
struct Mapping {
  Rect rect;
  TextureRegion region;
  // Goes by the whole rectangle, so a smaller part shows a cut of the picture and not a squeezed
  // copy. With x 10 and width 200, a local x of 60 lies a quarter of the way from u0 to u1. A side
  // of zero length gives u0 or v0.
  Vec2 Uv(Vec2 local) const {
    const float s = rect.width != 0 ? (local.x - rect.x) / rect.width : 0;
    const float t = rect.height != 0 ? (local.y - rect.y) / rect.height : 0;
    return {region.u0 + (region.u1 - region.u0) * s, region.v0 + (region.v1 - region.v0) * t};
  }
};

UiVertex Vertex(Vec2 local, Vec2 uv, const Affine2& toScreen, Color32 color) {
  const Vec2 screen = toScreen.Apply(local);
  UiVertex vertex;
  vertex.x = screen.x;
  vertex.y = screen.y;
  vertex.u = uv.x;
  vertex.v = uv.y;
  vertex.color = color;
  vertex.outlineColor = {0, 0, 0, 0};  // nothing added to the picture's colour
  return vertex;
}

// The largest rectangle of the picture's proportions centred inside rect.
Rect FitAspect(const Rect& rect, const Sprite* sprite) {
  if (!sprite || sprite->rect().width <= 0 || sprite->rect().height <= 0 || rect.height <= 0) return rect;
  const float aspect = sprite->rect().width / sprite->rect().height;
  Rect fitted = rect;
  // A square picture in a 200 x 100 rectangle has aspect 1 against 2, so the width becomes 100 and
  // x moves by 50. Otherwise the height is what shrinks.
  if (rect.width / rect.height > aspect) {
    fitted.width = rect.height * aspect;
    fitted.x = rect.x + (rect.width - fitted.width) / 2;
  } else {
    fitted.height = rect.width / aspect;
    fitted.y = rect.y + (rect.height - fitted.height) / 2;
  }
  return fitted;
}

// The part may be smaller than map.rect, as for a partial fill; its corners are still looked up
// against the whole.
void AddRect(UiMesh& mesh, const Mapping& map, const Rect& part, const Affine2& toScreen, Color32 color) {
  const uint16_t first = mesh.Begin(map.region.texture, false, 4);
  for (const Vec2 corner : {Vec2{part.x, part.y}, Vec2{part.x + part.width, part.y},
                            Vec2{part.x + part.width, part.y + part.height}, Vec2{part.x, part.y + part.height}}) {
    mesh.Add(Vertex(corner, map.Uv(corner), toScreen, color));
  }
  mesh.Quad(first);
}

// Three columns and rows: the corners keep their size, the edges stretch one way, the middle both.
// Borders shrink in proportion when the rectangle is smaller than both together.
void AddSliced(UiMesh& mesh, const Sprite& sprite, const Rect& rect, const TextureRegion& region,
               const Affine2& toScreen, Color32 color, UiMesh* opaqueCenter) {
  const SpriteBorder& border = sprite.border;
  const Rect& picture = sprite.rect();
  // Borders of 30 and 30 in a width of 40 are scaled by 40 / 60 to 20 each, which leaves the
  // middle column no width instead of letting the borders cross.
  const float shrinkX = border.left + border.right > rect.width ? rect.width / (border.left + border.right) : 1;
  const float shrinkY = border.bottom + border.top > rect.height ? rect.height / (border.bottom + border.top) : 1;
  const std::array<float, 4> xs = {rect.x, rect.x + border.left * shrinkX, rect.x + rect.width - border.right * shrinkX,
                                   rect.x + rect.width};
  const std::array<float, 4> ys = {rect.y, rect.y + border.bottom * shrinkY,
                                   rect.y + rect.height - border.top * shrinkY, rect.y + rect.height};
  const float du = picture.width > 0 ? (region.u1 - region.u0) / picture.width : 0;
  const float dv = picture.height > 0 ? (region.v1 - region.v0) / picture.height : 0;
  // The borders are not shrunk here: a squeezed corner still shows its whole part of the picture,
  // only smaller.
  const std::array<float, 4> us = {region.u0, region.u0 + border.left * du, region.u1 - border.right * du, region.u1};
  const std::array<float, 4> vs = {region.v0, region.v0 + border.bottom * dv, region.v1 - border.top * dv, region.v1};
  const uint16_t first = mesh.Begin(region.texture, false, 16);
  for (size_t row = 0; row < 4; ++row) {
    for (size_t column = 0; column < 4; ++column) {
      mesh.Add(Vertex({xs[column], ys[row]}, {us[column], vs[row]}, toScreen, color));
    }
  }
  for (uint16_t row = 0; row < 3; ++row) {
    for (uint16_t column = 0; column < 3; ++column) {
      const auto at = [&](uint16_t r, uint16_t c) { return static_cast<uint16_t>(first + r * 4 + c); };
      // The middle goes to the other mesh below; keeping it here too would draw it twice.
      if (opaqueCenter && row == 1 && column == 1) continue;
      mesh.Triangle(at(row, column), at(row, column + 1), at(row + 1, column + 1));
      mesh.Triangle(at(row, column), at(row + 1, column + 1), at(row + 1, column));
    }
  }
  if (opaqueCenter) {
    // Another mesh needs vertices of its own. They come from the same xs and ys as the grid, so
    // the middle meets the edges without a gap.
    const uint16_t center = opaqueCenter->Begin(region.texture, false, 4);
    for (const auto& [column, row] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{2, 2}, std::pair{1, 2}}) {
      const auto c = static_cast<size_t>(column), r = static_cast<size_t>(row);
      opaqueCenter->Add(Vertex({xs[c], ys[r]}, {us[c], vs[r]}, toScreen, color));
    }
    opaqueCenter->Quad(center);
  }
}

// Where a ray from the centre of rect at the angle leaves it.
Vec2 RayExit(const Rect& rect, float angle) {
  // The nearer of the two sides the ray meets is where it leaves. In a 200 x 100 rectangle, angle
  // 0 gives 100 to the right of the centre, and 45 degrees gives 50 right and 50 up. A direction
  // almost parallel to a pair of sides skips that pair, which avoids dividing by nearly zero.
  const Vec2 center{rect.x + rect.width / 2, rect.y + rect.height / 2};
  const float dx = std::cos(angle), dy = std::sin(angle);
  float t = 1e30f;
  if (std::fabs(dx) > 1e-6f) t = std::min(t, rect.width / 2 / std::fabs(dx));
  if (std::fabs(dy) > 1e-6f) t = std::min(t, rect.height / 2 / std::fabs(dy));
  return {center.x + dx * t, center.y + dy * t};
}

// A fan around the centre from the origin edge's middle, through every corner it sweeps past.
void AddRadial(UiMesh& mesh, const Image& image, const Mapping& map, const Affine2& toScreen, Color32 color) {
  const Rect& rect = map.rect;
  const float amount = Clamp01(image.fillAmount);
  if (amount <= 0) return;
  float start = -Pi / 2;
  if (image.fillOrigin == Image::FillOrigin::Right) start = 0;
  if (image.fillOrigin == Image::FillOrigin::Top) start = Pi / 2;
  if (image.fillOrigin == Image::FillOrigin::Left) start = Pi;
  const float direction = image.fillClockwise ? -1.0f : 1.0f;
  const float sweep = 2 * Pi * amount;
  const float cornerAngle = std::atan2(rect.height, rect.width);
  std::vector<std::pair<float, float>> passed;  // (distance swept, angle) of each corner inside the sweep
  for (const float corner : {cornerAngle, Pi - cornerAngle, Pi + cornerAngle, 2 * Pi - cornerAngle}) {
    // How far the sweep turns before it reaches this corner, brought into 0 to 2 Pi. Clockwise
    // from the top of a square, the top right corner at Pi / 4 comes after Pi / 4, so a quarter
    // fill passes it and no other.
    float swept = std::fmod(direction * (corner - start), 2 * Pi);
    if (swept < 0) swept += 2 * Pi;
    if (swept > 0 && swept < sweep) passed.push_back({swept, corner});
  }
  // The fan joins neighbouring rim points, so the corners must come in the order they are passed.
  // Leaving one out would cut straight across it.
  std::sort(passed.begin(), passed.end());
  std::vector<Vec2> rim{RayExit(rect, start)};
  for (const auto& [swept, corner] : passed) rim.push_back(RayExit(rect, corner));
  rim.push_back(RayExit(rect, start + direction * sweep));
  const Vec2 center{rect.x + rect.width / 2, rect.y + rect.height / 2};
  const uint16_t first = mesh.Begin(map.region.texture, false, rim.size() + 1);
  mesh.Add(Vertex(center, map.Uv(center), toScreen, color));
  for (const Vec2 point : rim) mesh.Add(Vertex(point, map.Uv(point), toScreen, color));
  // The centre is vertex first and rim point i is first + 1 + i. The quarter fill of a square has
  // 3 rim points and so 2 triangles.
  for (size_t i = 1; i < rim.size(); ++i) {
    mesh.Triangle(first, static_cast<uint16_t>(first + i), static_cast<uint16_t>(first + i + 1));
  }
}

void AddFilled(UiMesh& mesh, const Image& image, const Mapping& map, const Affine2& toScreen, Color32 color) {
  const float amount = Clamp01(image.fillAmount);
  if (amount <= 0) return;
  // Only the part shrinks while map keeps the whole rectangle, so the picture is uncovered and not
  // squashed. A width of 200 filled to 0.3 from the right gives a part 60 wide, starting 140 in.
  Rect part = map.rect;
  switch (image.fillMethod) {
    case Image::FillMethod::Horizontal:
      part.width *= amount;
      if (image.fillOrigin == Image::FillOrigin::Right) part.x = map.rect.x + map.rect.width - part.width;
      break;
    case Image::FillMethod::Vertical:
      part.height *= amount;
      if (image.fillOrigin == Image::FillOrigin::Top) part.y = map.rect.y + map.rect.height - part.height;
      break;
    case Image::FillMethod::Radial360:
      AddRadial(mesh, image, map, toScreen, color);
      return;
  }
  AddRect(mesh, map, part, toScreen, color);
}

}  // namespace

void AddImageMesh(UiMesh& mesh, const Image& image, const Rect& rect, const Affine2& toScreen, Color32 color,
                  const TextureRegion& region, UiMesh* opaqueParts) {
  const Sprite* sprite = image.sprite.get();
  // A sliced image without a sprite or with no borders falls through to the plain rectangle.
  const bool sliced = image.type == Image::Type::Sliced && sprite && !(sprite->border == SpriteBorder{});
  // Any transparency in the colour keeps the image out of the opaque mesh, whatever its picture is
  // like.
  const bool opaqueColor = opaqueParts && color.a == 255;
  // A picture opaque throughout goes whole; a sliced one with see-through edges only its middle.
  UiMesh& whole = opaqueColor && region.opaque ? *opaqueParts : mesh;
  if (sliced) {
    AddSliced(whole, *sprite, rect, region, toScreen, color,
              opaqueColor && !region.opaque && region.opaqueCenter ? opaqueParts : nullptr);
    return;
  }
  // Sliced images have returned by now, so preserveAspect has no effect on them.
  const Mapping map{image.preserveAspect ? FitAspect(rect, sprite) : rect, region};
  if (image.type == Image::Type::Filled) {
    AddFilled(whole, image, map, toScreen, color);
  } else {
    AddRect(whole, map, map.rect, toScreen, color);
  }
}

}  // namespace Engine
