#pragma once
// The pictures a section of a surface shows (its wall, dirt, background and stickers), hinted to
// the picture loader: a drawing backend reads them ahead, off the frame, before their first frame.
#include <memory>
#include <vector>

#include "game/definitions/SurfaceDef.h"
#include "platform/core/PictureLoader.h"

struct SurfacePictures {
  // Absent sprites are listed as null.
  static std::vector<const Engine::Sprite*> Of(const SurfaceDef& surface);
  static void Prefetch(Engine::PictureLoader& loader, const SurfaceDef& surface);
  static void Prefetch(Engine::PictureLoader& loader, const std::vector<std::shared_ptr<const SurfaceDef>>& surfaces);
};
