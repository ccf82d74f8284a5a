// Font files: any bytes are refused with a message or give a face that shapes texts of several
// scripts and draws its glyphs, without crashing, hanging or asking for absurd memory.
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzFolder.h"
#include "platform/render/text/FontFace.h"
#include "platform/render/text/GlyphAtlas.h"
#include "platform/render/text/TextLayout.h"
#include "platform/render/text/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder quiet;
  auto bytes = std::make_shared<const std::string>(reinterpret_cast<const char*>(data), size);
  std::unique_ptr<Engine::FontFace> face = Engine::FontFace::Open(bytes, "fuzzed");
  if (!face) return 0;
  Engine::FontChain chain;
  chain.faces = {face.get()};
  chain.lines = face.get();
  Engine::GlyphAtlas atlas;
  Engine::TextStyle style;
  style.autoSize = true;
  // Short texts of several scripts: every glyph placed is drawn, and drawing is the slow part.
  for (const char* text : {"Wash 12! fi AV", "اغسل 3 لا", "壁を洗う。「」"}) {
    Engine::LayOutText(chain, atlas, Engine::DecodeUtf8(text), style, {300, 120});
  }
  Engine::SdfBitmap bitmap;
  for (uint32_t glyph = 0; glyph < 8; ++glyph) face->RenderCoverage(glyph, 28, bitmap);
  return 0;
}
