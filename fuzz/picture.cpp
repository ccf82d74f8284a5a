// Pictures by name: any bytes (PNG or lossless WebP, as the browser page carries them) in the
// assets' pictures folder give a sprite whose pixels decode (as its first drawing would) or stay
// transparent after one logged error, never a crash.
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzFolder.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/Sprite.h"
#include "platform/core/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  const std::string root = folder.Path().string();
  Engine::Files::WriteAllText(root + "/pictures/fuzz.png", std::string_view(reinterpret_cast<const char*>(data), size));
  // A fresh runtime knows no sprite of a previous input.
  Engine::Runtime runtime;
  runtime.assets().SetRoot(root);
  const std::shared_ptr<const Engine::Sprite> sprite = runtime.assets().LoadSprite("fuzz");
  if (!sprite || !sprite->texture()) return 0;
  const Engine::Texture2D& texture = *sprite->texture();
  const uint8_t* pixels = texture.data();
  // Every byte is read, so that a short buffer shows.
  static volatile uint8_t sink = 0;
  for (size_t i = 0; i < texture.ByteSize(); ++i) sink = static_cast<uint8_t>(sink + pixels[i]);
  return 0;
}
