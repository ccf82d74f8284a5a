// The definition reader: the game definition, a surface or a sticker replaced by any bytes either
// loads or is refused with one logged error, never a crash.
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzFolder.h"
#include "game/definitions/CoreGameDef.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Files.h"
#include "platform/core/Scene.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder folder;
  static const std::filesystem::path root = [] {
    const std::filesystem::path copy = folder.Path() / "assets";
    std::filesystem::copy(SPOTLESS_FIXTURE_ASSETS, copy, std::filesystem::copy_options::recursive);
    return copy;
  }();
  static Engine::Scene scene;
  static Engine::GameObject& background = scene.CreateTemplate("bg_town");
  static const char* const files[] = {"definitions/fixture_game.json", "definitions/surface_town.json",
                                      "definitions/stickers/sticker_star.json"};
  if (size == 0) return 0;
  // The first byte picks the file the rest replaces; the game definition refers to the others.
  const std::filesystem::path target = root / files[data[0] % 3];
  const std::string original = Engine::Files::ReadAllText(target.string());
  Engine::Files::WriteAllText(target.string(), std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  Engine::AssetDatabase& assets = scene.runtime().assets();
  assets.SetRoot(root.string());
  assets.RegisterTemplate("bg_town", background);
  assets.Load<CoreGameDef>("fixture_game");
  Engine::Files::WriteAllText(target.string(), original);
  return 0;
}
