#include "platform/core/PictureFile.h"

#include <stb/stb_image.h>

#include <cstring>
#include <string>

#include "platform/core/Files.h"
#include "platform/core/FrameProfile.h"

namespace Engine {

std::shared_ptr<Texture2D> PictureFile::Load(const std::string& path, const std::string& textureName) {
  const ProfileScope profile(ProfileArea::Pictures);
  int width = 0;
  int height = 0;
  int channels = 0;
  if (stbi_info(path.c_str(), &width, &height, &channels) && (width > MaxSide || height > MaxSide)) {
    throw IoError("the picture '" + path + "' is " + std::to_string(width) + " x " + std::to_string(height) +
                  ", more than " + std::to_string(MaxSide) + " x " + std::to_string(MaxSide));
  }
  stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!pixels) throw IoError("cannot read the picture '" + path + "': " + stbi_failure_reason());
  auto texture = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32, textureName);
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    std::memcpy(texture->data() + static_cast<size_t>(height - 1 - y) * rowBytes,
                pixels + static_cast<size_t>(y) * rowBytes, rowBytes);
  }
  stbi_image_free(pixels);
  return texture;
}

}  // namespace Engine
