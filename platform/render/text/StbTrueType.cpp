// The one compiled copy of stb_truetype for the fonts of this library.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
