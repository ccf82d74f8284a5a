/*
 * Collects the sprites of a surface into one flat list and hands it to the picture loader, one
 * call per surface.
 */
#include "game/definitions/SurfacePictures.h"

#include "platform/core/PictureLoader.h"
#include "platform/core/SpriteRenderer.h"

std::vector<const Engine::Sprite*> SurfacePictures::Of(const SurfaceDef& surface) {
  // These are borrowed pointers: the surface must stay alive while the list is in use.
  std::vector<const Engine::Sprite*> sprites{surface.surfaceSprite.get(), surface.dirtSprite.get(),
                                             surface.thumbSprite.get()};
  if (surface.bgPrefab) {
    for (const Engine::SpriteRenderer* renderer : surface.bgPrefab->GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
      sprites.push_back(renderer->sprite.get());
    }
  }
  for (const std::shared_ptr<const StickerDefScript>& sticker : surface.stickers) {
    // A null sticker is skipped, but one without a picture still adds a null entry; stickers
    // sharing a picture repeat it.
    if (sticker) sprites.push_back(sticker->sprite.get());
  }
  return sprites;
}

void SurfacePictures::Prefetch(Engine::PictureLoader& loader, const SurfaceDef& surface) {
  loader.PrefetchSprites(Of(surface));
}

void SurfacePictures::Prefetch(Engine::PictureLoader& loader,
                               const std::vector<std::shared_ptr<const SurfaceDef>>& surfaces) {
  for (const std::shared_ptr<const SurfaceDef>& surface : surfaces) {
    if (surface) Prefetch(loader, *surface);
  }
}
