// stb_image's implementation in a file of its own: it copies zero bytes to a null buffer when a PNG
// starts with an empty data chunk (harmless, yet undefined), and the sanitizer builds exempt that one
// check here without exempting our own code.
#include <cstddef>
#include <cstdlib>

#include "platform/core/PictureFile.h"

namespace {

// No picture we accept needs a larger block: its 16-bit RGBA pixels, twice over. A broken file's
// header or chunk lengths would otherwise ask for gigabytes before its data is found missing.
constexpr size_t maxBlock = size_t{Engine::PictureFile::MaxSide} * Engine::PictureFile::MaxSide * 8 * 2;

void* BoundedMalloc(size_t size) { return size <= maxBlock ? std::malloc(size) : nullptr; }
void* BoundedRealloc(void* block, size_t size) { return size <= maxBlock ? std::realloc(block, size) : nullptr; }

}  // namespace

#define STBI_MALLOC(size) BoundedMalloc(size)
#define STBI_REALLOC(block, size) BoundedRealloc(block, size)
#define STBI_FREE(block) std::free(block)
#define STB_IMAGE_IMPLEMENTATION
// Our pictures are PNG; the other decoders would only widen what a broken file can reach (a TGA has
// no signature, so almost any bytes start one).
#define STBI_ONLY_PNG
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>
