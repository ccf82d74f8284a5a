// Pictures by name: any bytes as a PNG in the assets' pictures folder give a sprite or one logged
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
  Engine::AssetDatabase::LoadSprite("fuzz");
  return 0;
}
