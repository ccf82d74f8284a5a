// stb_image's implementation in a file of its own: it copies zero bytes to a null buffer when a PNG
// starts with an empty data chunk (harmless, yet undefined), and the sanitizer builds exempt that one
// check here without exempting our own code.
#define STB_IMAGE_IMPLEMENTATION
// Our pictures are PNG; the other decoders would only widen what a broken file can reach (a TGA has
// no signature, so almost any bytes start one).
#define STBI_ONLY_PNG
#define STBI_FAILURE_USERMSG
#include <stb/stb_image.h>
