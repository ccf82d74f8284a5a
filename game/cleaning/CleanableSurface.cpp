/*
 * Turns brush positions in the world into stamps on a pixel mask and tracks how much of the
 * surface is clean. Setup assigns the pictures and Recreate sizes the mask from the dirt picture,
 * so both come before any cleaning. TryCleanPos updates the count and ratio but does not declare
 * the surface cleaned; CheckCleaned does that in a separate call. The grid is centred on the
 * transform's position, and both coordinate conversions depend on it.
 */
#include "game/cleaning/CleanableSurface.h"

#include <climits>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "toolkit/core/RandomExtensions.h"

namespace {

constexpr float kDefaultPixelsPerUnit = 100;

// Truncation towards zero that saturates instead of overflowing; not-a-number lands far off the grid.
int64_t TruncateToInt(double value) {
  if (std::isnan(value)) return INT_MIN;
  // Limits are tested before the cast, because converting an out-of-range double to an integer is
  // undefined.
  if (value <= INT_MIN) return INT_MIN;
  if (value >= INT_MAX) return INT_MAX;
  return static_cast<int64_t>(value);
}

// Half of a brush size in pixels, truncated, kept in a range where sums with pixel coordinates cannot overflow.
int64_t HalfSize(float size) {
  const double half = std::trunc(static_cast<double>(size) * 0.5);
  if (std::isnan(half)) return -1;
  return static_cast<int64_t>(std::fmax(-1e12, std::fmin(1e12, half)));
}

}  // namespace

void CleanableSurface::Setup(std::shared_ptr<const SurfaceDef> def, float fullCleanPercentValue) {
  fullCleanPercent = fullCleanPercentValue;
  def_ = std::move(def);
  if (!def_) {
    Engine::Log::Error("CleanableSurface {0} was set up without a surface definition", name());
  } else {
    if (def_->surfaceSprite && spriteRenderer) spriteRenderer->sprite = def_->surfaceSprite;
    if (def_->dirtSprite && dirtSprite) dirtSprite->sprite = def_->dirtSprite;
  }
  Cleaned = false;
  if (dirtSprite) dirtSprite->gameObject().SetActive(true);
  // Must follow the sprite assignments above, as Recreate reads its size from the dirt picture now
  // in place. Without a definition the earlier pictures stay and the mask is still rebuilt.
  Recreate();
}

void CleanableSurface::Recreate() {
  const Engine::Sprite* dirt = dirtSprite ? dirtSprite->sprite.get() : nullptr;
  const Engine::Texture2D* dirtTexture = dirt ? dirt->texture().get() : nullptr;
  const int width = dirtTexture ? dirtTexture->width() : 0;
  const int height = dirtTexture ? dirtTexture->height() : 0;
  if (!dirtTexture) {
    Engine::Log::Error("CleanableSurface {0} has no dirt picture: its clean mask is empty", name());
  } else if (!cleanState.Reset(width, height)) {
    Engine::Log::Error("CleanableSurface {0}: dirt picture {1} of {2}x{3} pixels cannot make a clean mask", name(),
                       dirt->name, width, height);
  }
  // Empties the grid so that queries do not answer for the size of an earlier picture.
  if (!dirtTexture) cleanState.Reset(0, 0);
  // Rebuilt each time because Reset may have replaced the texture. Sharing the dirt picture's
  // pixels per unit keeps mask and dirt at the same scale.
  sprite_ = Engine::Sprite::Create(cleanState.Texture(), Engine::Rect{0, 0, static_cast<float>(Width()), static_cast<float>(Height())},
                                   Engine::Vec2{0.5f, 0.5f}, dirt ? dirt->pixelsPerUnit() : kDefaultPixelsPerUnit, "MaskSprite");
  if (mask) mask->sprite = sprite_;
  cleanPixelsCount = 0;
  pixelsCount = cleanState.PixelsCount();
  cleanRatio_ = 0;
}

float CleanableSurface::PixelsPerUnit() const { return sprite_ ? sprite_->pixelsPerUnit() : kDefaultPixelsPerUnit; }

// At 100 pixels per unit and width 200, a point 0.5 right of the origin gives 50 + 100 = pixel
// 150. The result may lie off the grid, so callers must check it.
void CleanableSurface::WorlToPixel(Engine::Vec3 world, int& px, int& py) const {
  const Engine::Vec3 origin = transform().position();
  const float ppu = PixelsPerUnit();
  // Summed in single precision, as the engine does: a double sum lands a row or column low where
  // the float sum rounds up to the next pixel.
  const float x = (world.x - origin.x) * ppu + static_cast<float>(Width()) * 0.5f;
  const float y = (world.y - origin.y) * ppu + static_cast<float>(Height()) * 0.5f;
  px = static_cast<int>(TruncateToInt(x));
  py = static_cast<int>(TruncateToInt(y));
}

// Gives the pixel's lower left corner, not its centre: pixel 150 of 200 at 100 per unit returns
// 0.5 from the origin.
Engine::Vec2 CleanableSurface::PixelToWorldPos(int px, int py) const {
  const Engine::Vec3 origin = transform().position();
  const double ppu = PixelsPerUnit();
  return {static_cast<float>(origin.x - (Width() * 0.5 - px) / ppu), static_cast<float>(origin.y - (Height() * 0.5 - py) / ppu)};
}

bool CleanableSurface::Contains(Engine::Vec3 pos, float width, float height) const {
  int px = 0, py = 0;
  WorlToPixel(pos, px, py);
  const int64_t hw = HalfSize(width);
  const int64_t hh = HalfSize(height);
  // An empty grid has no pixel to overlap (and no ratio to compute).
  if (pixelsCount == 0) return false;
  // Tests the brush's box, not its disc: with hw = 3, px = -3 still touches column 0 and -4 does
  // not. A brush near a corner can pass and clean nothing.
  return px + hw >= 0 && px - hw < Width() && py + hh >= 0 && py - hh < Height();
}

// Half the height is the disc's radius; half the width only cuts its sides. Returns the newly
// cleaned pixels, also after the surface was declared cleaned.
int CleanableSurface::TryCleanPos(Engine::Vec3 pos, int width, int height) {
  if (!Contains(pos, static_cast<float>(width), static_cast<float>(height))) return 0;
  int cx = 0, cy = 0;
  WorlToPixel(pos, cx, cy);
  // The stamp writes the texture's bytes and marks what changed: the same as a whole upload.
  const CleanMask::Stamp stamp = cleanState.CleanDisc(cx, cy, width / 2, height / 2);
  // Once declared cleaned the count stays at the whole surface.
  if (!Cleaned) cleanPixelsCount += stamp.cleaned;
  // pixelsCount is not zero here, since Contains refuses an empty grid.
  cleanRatio_ = static_cast<float>(cleanPixelsCount) / static_cast<float>(pixelsCount);
  return stamp.cleaned;
}

void CleanableSurface::CheckCleaned() {
  if (Cleaned || cleanRatio_ < fullCleanPercent) return;
  // Set before the event fires, so a listener that calls back in returns at once. The mask's own
  // bits are left alone: pixel queries can still report dirt while the ratio is 1.
  Cleaned = true;
  Kesta::Toolkit::FX::TryPlayInstance(cleanedFx.Get(), &transform());
  if (dirtSprite) dirtSprite->gameObject().SetActive(false);
  cleanPixelsCount = pixelsCount;
  cleanRatio_ = 1;
  onCleaned.Invoke();
}

bool CleanableSurface::IsCircleCleaned(Engine::Vec3 center, int radius) const {
  int cx = 0, cy = 0;
  WorlToPixel(center, cx, cy);
  // Measures a square, not a circle: radius 10 gives half side 5 and 11 x 11 = 121 pixels, of
  // which a threshold of 0.9 needs 109.
  const CleanMask::SquareCount square = cleanState.CountSquare(cx, cy, radius / 2);
  if (square.counted == 0) return false;
  return static_cast<float>(square.cleaned) / static_cast<float>(square.counted) >= fullCleanPercent;
}

bool CleanableSurface::GetFirstNonEmptyPixelRandom(Engine::Prng& random, int& foundX, int& foundY) const {
  using Kesta::Toolkit::RandomExtensions;
  // Takes four draws from the caller's generator; changing their number or order changes what
  // later draws yield for the same seed.
  const int sx = RandomExtensions::MinMax(random, 0, Width() - 1);
  const int sy = RandomExtensions::MinMax(random, 0, Height() - 1);
  const int dx = RandomExtensions::Bool(random) ? 1 : -1;
  const int dy = RandomExtensions::Bool(random) ? 1 : -1;
  return cleanState.FindFirstDirty(sx, sy, dx, dy, foundX, foundY);
}

int CleanableSurface::CountDirtyPixelsInZones(int x1, int y1, int x2, int y2) const {
  return cleanState.CountDirty(x1, y1, x2, y2);
}

// Passes on every Ref the class holds; a new Ref member belongs here too. The definition and mask
// sprite are shared pointers and stay out.
void CleanableSurface::VisitRefs(Engine::RefVisitor& visit) {
  visit(cleanedFx);
  visit(spriteRenderer);
  visit(dirtSprite);
  visit(mask);
  visit(bgCont);
  visit(bg);
}
