/*
 * Starts an offscreen platform and then a renderer over an emptied temporary folder, and shuts
 * them down in reverse; callers check ready() first, as a failed platform start leaves the
 * renderer uninitialised.
 */
#include "support/OffscreenGame.h"

#include "app/Templates.h"
#include "platform/core/Log.h"

OffscreenGame::OffscreenGame(const std::string& name, int width, int height)
    : data_(std::filesystem::temp_directory_path() / ("spotless-bench-" + name)) {
  Engine::Log::SetConsoleMinimumLevel(Engine::LogLevel::Error);
  std::filesystem::remove_all(data_);
  std::filesystem::create_directories(data_);
  runtime.SetDataFolder(data_.string());
  if (!platform.Init({true, width, height, "bench"})) return;
  Engine::RendererSettings settings;
  settings.sortingLayers = CleaningTemplates::SortingLayers();
  ready_ = renderer.Init(settings);
}

OffscreenGame::~OffscreenGame() {
  renderer.Shutdown();
  platform.Shutdown();
  // With an error code, a failed delete cannot throw from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(data_, ignored);
}
