#pragma once
// PNG or lossless WebP pictures (told apart by their first bytes) as RGBA textures: the size is
// read from the file's header at once (or from its package's list while the file is still on its
// way), the pixels when first needed (see the picture loader).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Texture2D.h"

namespace Engine {

class Runtime;

class PictureFile {
 public:
  // Wider or taller pictures are refused from their header, before any pixel is decoded.
  static constexpr int MaxSide = 4096;

  // Throws IoError naming the file and the decoder's reason when its header cannot be read. The
  // file comes through the runtime's packages, its pixels through its picture loader.
  static std::shared_ptr<Texture2D> Load(const Runtime& runtime, const std::string& path, const std::string& textureName);
  // The whole picture, rows bottom-up, as textures hold them; throws IoError when it cannot be
  // decoded or is no longer of the size its header gave.
  static std::vector<uint8_t> Decode(const std::string& path, int width, int height);
};

}  // namespace Engine
