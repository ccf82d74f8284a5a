#include "platform/core/PictureLoader.h"

#include <exception>

#include "platform/core/FrameProfile.h"
#include "platform/core/Log.h"

namespace Engine {

namespace {

std::shared_ptr<PictureLoader>& Installed() {
  static std::shared_ptr<PictureLoader> installed = std::make_shared<LazyPictureLoader>();
  return installed;
}

}  // namespace

PictureRead PictureRead::From(const Texture2D::PixelSource& source) {
  PictureRead read;
  try {
    read.pixels = source();
  } catch (const std::exception& error) {
    read.error = error.what();
  }
  return read;
}

void PictureRead::Into(const Texture2D& texture) {
  if (!error.empty()) Log::Error("Cannot read the picture {0}: {1}; it stays transparent", texture.name, error);
  texture.AdoptPixels(std::move(pixels));
}

uint64_t PictureLoader::NextHintOrder() {
  static uint64_t hints = 0;
  return ++hints;
}

PictureLoader& PictureLoader::Current() { return *Installed(); }

void PictureLoader::Install(std::shared_ptr<PictureLoader> loader) {
  Installed() = loader ? std::move(loader) : std::make_shared<LazyPictureLoader>();
}

void PictureLoader::PrefetchSprites(const std::vector<const Sprite*>& sprites) {
  for (const Sprite* sprite : sprites) {
    if (!sprite || !sprite->texture()) continue;
    Texture2D& texture = *sprite->texture();
    if (texture.Released()) {
      texture.KeepHintForWhenCopyGoes(NextHintOrder());
    } else if (!texture.HasPixels()) {
      Current().Prefetch(sprite->texture());
    }
  }
}

void LazyPictureLoader::Finish(const Texture2D& texture) {
  const ProfileScope profile(ProfileArea::Pictures);
  PictureRead::From(texture.Source()).Into(texture);
}

}  // namespace Engine
