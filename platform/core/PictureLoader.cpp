/*
 * Runs pixel sources and turns their exceptions into text, so a failed read travels as a plain
 * value. From does the reading and Into hands the result to a texture; LazyPictureLoader::Finish
 * does both on the spot, while the default ReadAside stops after From and returns a read that is
 * already done.
 */
#include "platform/core/PictureLoader.h"

#include <atomic>
#include <exception>

#include "platform/core/FrameProfile.h"
#include "platform/core/Log.h"

namespace Engine {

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

std::shared_ptr<AsideRead> PictureLoader::ReadAside(Texture2D::PixelSource source) {
  const ProfileScope profile(ProfileArea::Pictures);
  auto aside = std::make_shared<AsideRead>();
  aside->Give(PictureRead::From(source));
  return aside;
}

uint64_t PictureLoader::NextHintOrder() {
  static std::atomic<uint64_t> hints{0};
  return ++hints;
}

PictureLoader* PictureLoader::Of(const Texture2D& texture) {
  // The lock ends with this call, so the returned pointer lasts only as long as something else
  // holds the loading record.
  const std::shared_ptr<const PictureLoading> loading = texture.Loading().lock();
  return loading ? loading->loader.get() : nullptr;
}

void PictureLoader::PrefetchSprites(const std::vector<const Sprite*>& sprites) {
  for (const Sprite* sprite : sprites) {
    if (!sprite || !sprite->texture()) continue;
    Texture2D& texture = *sprite->texture();
    if (texture.Released()) {
      // The number is taken now, so the later hint is ranked by when it was asked for.
      texture.KeepHintForWhenCopyGoes(NextHintOrder());
    } else if (!texture.HasPixels()) {
      Prefetch(sprite->texture());
    }
  }
}

void LazyPictureLoader::Finish(const Texture2D& texture) {
  const ProfileScope profile(ProfileArea::Pictures);
  PictureRead::From(texture.Source()).Into(texture);
}

}  // namespace Engine
