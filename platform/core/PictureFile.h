#pragma once
// PNG pictures decoded into RGBA textures.
#include <memory>
#include <string>

#include "platform/core/Texture2D.h"

namespace Engine {

class PictureFile {
 public:
  // Wider or taller pictures are refused from their header, before any pixel is decoded.
  static constexpr int MaxSide = 4096;

  // Rows bottom-up, as textures hold them. Throws IoError naming the file and the decoder's reason.
  static std::shared_ptr<Texture2D> Load(const std::string& path, const std::string& textureName);
};

}  // namespace Engine
