#pragma once
// One section's wall: a clean picture under a dirt picture drawn only where the clean mask is
// opaque. Maps world positions to mask pixels, clears pixels under brushes, declares itself
// cleaned at the threshold and answers the pixel queries of stickers and auto cleaners.
#include <memory>

#include "game/cleaning/CleanMask.h"
#include "game/definitions/SurfaceDef.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Prng.h"
#include "platform/core/Sprite.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/Transform.h"
#include "toolkit/effects/FX.h"

class Background;

class CleanableSurface final : public Engine::ComponentT<CleanableSurface> {
 public:
  static constexpr Engine::Color32 DirtyColor32{255, 255, 255, CleanMask::kDirtyAlpha};
  static constexpr Engine::Color32 CleanedColor32{255, 255, 255, CleanMask::kCleanAlpha};

  Engine::Ref<Kesta::Toolkit::FX> cleanedFx;
  Engine::Ref<Engine::SpriteRenderer> spriteRenderer;
  Engine::Ref<Engine::SpriteRenderer> dirtSprite;
  Engine::Ref<Engine::SpriteMask> mask;
  Engine::Ref<Engine::Transform> bgCont;
  Engine::Ref<Background> bg;
  Engine::Event<> onCleaned;
  // True once the surface has been declared cleaned.
  bool Cleaned = false;

  int Width() const { return cleanState.Width(); }
  int Height() const { return cleanState.Height(); }
  float CleanRatio() const { return cleanRatio_; }
  const std::shared_ptr<const SurfaceDef>& Def() const { return def_; }
  const std::shared_ptr<Engine::Texture2D>& tex() const { return cleanState.Texture(); }
  const std::shared_ptr<Engine::Sprite>& sprite() const { return sprite_; }

  // Also makes a surface that was cleaned before (a reused pooled copy) dirty and visible again.
  void Setup(std::shared_ptr<const SurfaceDef> def, float fullCleanPercent);
  void Recreate();

  void WorlToPixel(Engine::Vec3 world, int& px, int& py) const;
  Engine::Vec2 PixelToWorldPos(int px, int py) const;
  bool Contains(Engine::Vec3 pos, float width, float height) const;

  // False for pixels off the grid.
  bool IsPixelClean(int x, int y) const { return cleanState.IsPixelClean(x, y); }

  int TryCleanPos(Engine::Vec3 pos, int width, int height);
  void CheckCleaned();
  bool FullCleaned() const { return cleanRatio_ >= fullCleanPercent; }
  bool IsCircleCleaned(Engine::Vec3 center, int radius) const;

  bool GetFirstNonEmptyPixelRandom(Engine::Prng& random, int& foundX, int& foundY) const;
  int CountDirtyPixelsInZones(int x1, int y1, int x2, int y2) const;

  void VisitRefs(Engine::RefVisitor& visit) override;

 private:
  float PixelsPerUnit() const;

  std::shared_ptr<Engine::Sprite> sprite_;
  // The clean bits and the mask texture's bytes.
  CleanMask cleanState;
  float fullCleanPercent = 1;
  int pixelsCount = 0;
  int cleanPixelsCount = 0;
  float cleanRatio_ = 0;
  std::shared_ptr<const SurfaceDef> def_;
};
