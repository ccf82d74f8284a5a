// Pictures by name: any bytes (PNG or lossless WebP, as the browser page carries them) in the
// assets' pictures folder give a sprite whose pixels decode or stay transparent after one logged
// error, never a crash.
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzFolder.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  const std::string root = folder.Path().string();
  Engine::Files::WriteAllText(root + "/pictures/fuzz.png", std::string_view(reinterpret_cast<const char*>(data), size));
  // A fresh root forgets the sprite of the previous input.
  Engine::AssetDatabase::SetRoot(root);
  if (const auto sprite = Engine::AssetDatabase::LoadSprite("fuzz"); sprite && sprite->texture()) sprite->texture()->data();
  return 0;
}
