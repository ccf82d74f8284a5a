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
  if (!stbi_info(path.c_str(), &width, &height, &channels)) {
    throw IoError("cannot read the picture '" + path + "': " + stbi_failure_reason());
  }
  if (width > MaxSide || height > MaxSide) {
    throw IoError("the picture '" + path + "' is " + std::to_string(width) + " x " + std::to_string(height) +
                  ", more than " + std::to_string(MaxSide) + " x " + std::to_string(MaxSide));
  }
  return std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32, textureName,
                                     [path, width, height] { return Decode(path, width, height); });
}

std::vector<uint8_t> PictureFile::Decode(const std::string& path, int width, int height) {
  int decodedWidth = 0;
  int decodedHeight = 0;
  int channels = 0;
  stbi_uc* decoded = stbi_load(path.c_str(), &decodedWidth, &decodedHeight, &channels, 4);
  if (!decoded) throw IoError("cannot read the picture '" + path + "': " + stbi_failure_reason());
  const std::unique_ptr<stbi_uc, void (*)(void*)> owned(decoded, stbi_image_free);
  if (decodedWidth != width || decodedHeight != height) {
    throw IoError("the picture '" + path + "' is no longer " + std::to_string(width) + " x " + std::to_string(height));
  }
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    std::memcpy(pixels.data() + static_cast<size_t>(height - 1 - y) * rowBytes, decoded + static_cast<size_t>(y) * rowBytes,
                rowBytes);
  }
  return pixels;
}

}  // namespace Engine
