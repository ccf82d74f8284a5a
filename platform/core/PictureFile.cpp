/*
 * Turns a picture path into a texture whose size is fixed at once and whose pixels are decoded
 * later. Load settles the size from the file's header or a package's list, refuses what it can
 * without decoding, and gives the texture a closure that calls Decode with that size. Decode reads
 * the file again, picks the WebP or stb path by its first bytes, compares the size with the
 * promised one and flips the rows. For a file still on its way, the closure and the arrival
 * callback share one atomic flag that decides between blank and real pixels.
 */
#include "platform/core/PictureFile.h"

#include <stb/stb_image.h>
#include <webp/decode.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/AssetPackages.h"
#include "platform/core/Files.h"
#include "platform/core/FrameProfile.h"
#include "platform/core/Runtime.h"

namespace Engine {

namespace {

// PNG stores lengths high byte first: 00 00 01 02 gives 258. Each byte is widened to unsigned
// before its shift, so a first byte of 0x80 or more does not land in an int's sign bit.
uint32_t BigEndian(const unsigned char* bytes) {
  return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
         static_cast<uint32_t>(bytes[2]) << 8 | static_cast<uint32_t>(bytes[3]);
}

// What is wrong with the file's chunks (empty when nothing): a PNG holds its pixels in data chunks
// and ends with an end chunk, each chunk inside the file. Only the chunk headers are read, so a
// broken file is refused at load without decoding anyone's pixels.
std::string PngChunkProblem(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::strerror(errno);
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(file, std::fclose);
  std::error_code sizeError;
  const auto size = static_cast<uint64_t>(std::filesystem::file_size(path, sizeError));
  if (sizeError) return sizeError.message();
  unsigned char header[8];
  if (std::fread(header, 1, 8, file) != 8) return "too short for a PNG";
  bool data = false;
  // The first chunk starts after the 8-byte signature. Only the returns leave this loop; it cannot
  // run forever, since each pass moves at least 12 bytes on and the first check stops it near the
  // file's end.
  for (uint64_t at = 8;;) {
    // 12 bytes is the smallest chunk: length, type and checksum of 4 bytes each, with no data
    // between them.
    if (at + 12 > size || std::fseek(file, static_cast<long>(at), SEEK_SET) != 0 || std::fread(header, 1, 8, file) != 8) {
      return "cut short: no end chunk";
    }
    const uint64_t length = BigEndian(header);
    const std::string type(reinterpret_cast<const char*>(header + 4), 4);
    // The sum is 64-bit, so a length close to 2^32 cannot wrap round and pass. In a 100-byte file,
    // a chunk at 33 claiming 80 bytes would end at 125 and is refused.
    if (at + 12 + length > size) return "cut short inside its " + type + " chunk";
    // An empty data chunk does not count as pixels, so a file with nothing but empty ones ends as
    // "no pixel data".
    if (type == "IDAT" && length > 0) data = true;
    if (type == "IEND") return data ? std::string() : "no pixel data";
    // Steps over header, data and checksum: a first chunk of 13 bytes at 8 puts the next one at
    // 33.
    at += 12 + length;
  }
}

// A lossless WebP file (RIFF, size, WEBP), as the browser page carries most pictures; the rest is PNG.
bool IsWebp(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> closer(file, std::fclose);
  char header[12];
  // A file shorter than 12 bytes fails the first test, so the comparisons see only bytes that were
  // read. Bytes 4 to 7, the RIFF size, are not compared.
  return std::fread(header, 1, sizeof header, file) == sizeof header && std::memcmp(header, "RIFF", 4) == 0 &&
         std::memcmp(header + 8, "WEBP", 4) == 0;
}

std::string ReadBytes(const std::string& path) {
  try {
    // The second argument comes to 67108864, the bytes of a 4096 x 4096 picture uncompressed.
    return Files::ReadAllText(path, static_cast<size_t>(PictureFile::MaxSide) * PictureFile::MaxSide * 4);
  } catch (const IoError& error) {
    throw IoError("cannot read the picture '" + path + "': " + error.what());
  }
}

// From the headers alone, which come first.
void ReadWebpSize(const std::string& path, int& width, int& height) {
  uint8_t header[64];
  size_t read = 0;
  // A file that cannot be opened leaves the count at 0, which WebPGetInfo rejects, so both
  // failures end in the same error below.
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    read = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
  }
  if (!WebPGetInfo(header, read, &width, &height)) {
    throw IoError("cannot read the picture '" + path + "': not a WebP picture this decoder reads");
  }
}

// Rows bottom-up, as textures hold them, from rows top-down.
std::vector<uint8_t> Flipped(const uint8_t* rows, int width, int height) {
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> pixels(rowBytes * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    // With a height of 3, row 0 is copied to row 2, row 1 stays in place and row 2 goes to row 0.
    std::memcpy(pixels.data() + static_cast<size_t>(height - 1 - y) * rowBytes, rows + static_cast<size_t>(y) * rowBytes,
                rowBytes);
  }
  return pixels;
}

std::string SizeChanged(const std::string& path, int width, int height) {
  return "the picture '" + path + "' is no longer " + std::to_string(width) + " x " + std::to_string(height);
}

std::vector<uint8_t> DecodeWebp(const std::string& path, int width, int height) {
  const std::string bytes = ReadBytes(path);
  int decodedWidth = 0;
  int decodedHeight = 0;
  uint8_t* decoded =
      WebPDecodeRGBA(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &decodedWidth, &decodedHeight);
  if (!decoded) throw IoError("cannot read the picture '" + path + "': its WebP data is broken");
  // The buffer belongs to libwebp and has to go back through WebPFree. It is owned before the size
  // check so that the throw there releases it too.
  const std::unique_ptr<uint8_t, void (*)(void*)> owned(decoded, WebPFree);
  // The texture was made with the size Load found. A file replaced since then could give a buffer
  // of another length, so it is refused rather than handed over.
  if (decodedWidth != width || decodedHeight != height) throw IoError(SizeChanged(path, width, height));
  return Flipped(decoded, width, height);
}

}  // namespace

std::shared_ptr<Texture2D> PictureFile::Load(const Runtime& runtime, const std::string& path,
                                             const std::string& textureName) {
  const ProfileScope profile(ProfileArea::Pictures);
  int width = 0;
  int height = 0;
  AssetPackages& packages = runtime.assetPackages();
  // Asked once and kept, so that the size, the chunk check and the kind of texture made below all
  // follow the same answer.
  const bool here = packages.Here(path);
  const bool webp = here && IsWebp(path);
  if (webp) {
    ReadWebpSize(path, width, height);
  } else if (here) {
    int channels = 0;
    if (!stbi_info(path.c_str(), &width, &height, &channels)) {
      throw IoError("cannot read the picture '" + path + "': " + stbi_failure_reason());
    }
  } else if (const std::optional<AssetPackages::PictureSize> listed = packages.ListedSize(path)) {
    // Still on its way: its package's list gives the size, the file gives the pixels once here.
    width = listed->width;
    height = listed->height;
  } else {
    throw IoError("cannot read the picture '" + path + "': it is neither here nor listed in a package");
  }
  // Covers the listed size as well as both header sizes. A side of exactly MaxSide passes.
  if (width > MaxSide || height > MaxSide) {
    throw IoError("the picture '" + path + "' is " + std::to_string(width) + " x " + std::to_string(height) +
                  ", more than " + std::to_string(MaxSide) + " x " + std::to_string(MaxSide));
  }
  // Only for files read through stb: the chunk walk would make no sense of a WebP file, and a
  // picture still on its way has no file to walk. Damage in those shows up when Decode runs.
  if (const std::string problem = here && !webp ? PngChunkProblem(path) : std::string(); !problem.empty()) {
    throw IoError("cannot read the picture '" + path + "': " + problem);
  }
  if (here) {
    // The closure holds copies of the path and size because it runs after this call has returned.
    return std::make_shared<Texture2D>(
        width, height, TextureFormat::RGBA32, textureName, [path, width, height] { return Decode(path, width, height); },
        runtime.pictureLoading());
  }
  // Drawn as nothing until its file comes (an album page opened early), then read again. The
  // arrival is told on the frame's thread; a read may run on the loader's.
  auto arrived = std::make_shared<std::atomic<bool>>(false);
  auto picture = std::make_shared<Texture2D>(
      width, height, TextureFormat::RGBA32, textureName,
      [path, width, height, arrived] {
        // Zeroed RGBA of the full size, so the buffer matches the texture while every pixel has
        // alpha 0.
        if (!arrived->load()) return std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        return Decode(path, width, height);
      },
      runtime.pictureLoading());
  // The callback holds the texture weakly, so waiting for a file does not keep an abandoned
  // picture alive. The flag is set before ReadAgain; the other way round, the new read could still
  // see false and yield blank pixels again.
  packages.WhenHere(path, [weak = std::weak_ptr<Texture2D>(picture), arrived] {
    arrived->store(true);
    if (const std::shared_ptr<Texture2D> texture = weak.lock()) texture->ReadAgain();
  });
  return picture;
}

std::vector<uint8_t> PictureFile::Decode(const std::string& path, int width, int height) {
  if (IsWebp(path)) return DecodeWebp(path, width, height);
  int decodedWidth = 0;
  int decodedHeight = 0;
  int channels = 0;
  // The final 4 makes stb expand every picture to RGBA, which Flipped relies on for its row
  // length; channels only receives the file's own count.
  stbi_uc* decoded = stbi_load(path.c_str(), &decodedWidth, &decodedHeight, &channels, 4);
  if (!decoded) throw IoError("cannot read the picture '" + path + "': " + stbi_failure_reason());
  const std::unique_ptr<stbi_uc, void (*)(void*)> owned(decoded, stbi_image_free);
  if (decodedWidth != width || decodedHeight != height) throw IoError(SizeChanged(path, width, height));
  return Flipped(decoded, width, height);
}

}  // namespace Engine
