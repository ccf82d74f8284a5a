// Screen layouts: any bytes in place of a layout file build a tree (a wrong value named and left
// at its default) or one logged error and an empty object; the tree then runs a frame and becomes
// the interface's mesh, never a crash, a hang or an absurd allocation.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzFolder.h"
#include "app/ScreenLayout.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/RectTransform.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/ui/CanvasMesh.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static FuzzFolder quiet;
  // The game's own pictures, read once and kept for every input.
  static Engine::Runtime runtime;
  static const bool assets = [] {
    runtime.assets().SetRoot(SPOTLESS_ASSETS);
    return true;
  }();
  static Engine::FontLibrary fonts = [] {
    Engine::FontLibrary library;
    library.Load(std::vector<Engine::FontFamilyFiles>{{"body", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}, {}}});
    return library;
  }();
  (void)assets;
  Engine::Scene scene{runtime};
  scene.input().SetScreenSize({540, 960});
  Engine::GameObject& interface = scene.CreateObject("Interface");
  interface.AddComponent<Engine::RectTransform>();
  interface.AddComponent<Engine::Canvas>();
  ScreenLayout::BuildFromText(scene, std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", interface);
  Engine::HeadlessRunner(scene).Frame(1.0f / 60);
  Engine::CanvasMesh mesh(fonts);
  mesh.Build(scene);
  return 0;
}
