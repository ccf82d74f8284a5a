#pragma once
// The whole game, headless, on a scratch copy of the assets folder that a test edits as a designer
// would while the game runs with its files watched. The texts are copied; pictures, sounds and
// clips are links to the shipped ones (a test replaces the link, never writes through it).
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameScene.h"
#include "app/LiveAssets.h"
#include "game/meta/AppController.h"
#include "platform/backends/desktop/InotifyWatcher.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "support/ScratchRuntime.h"
#include "watch/ScratchFolder.h"

class ScratchAssets {
 public:
  // The runtime's assets are read from the copy.
  explicit ScratchAssets(Engine::Runtime& runtime) {
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(SPOTLESS_SOURCE_DIR) / "assets";
    fs::create_directories(root());
    for (const char* texts : {"definitions", "ui", "locales", "scene"}) {
      fs::copy(shipped / texts, root() / texts, fs::copy_options::recursive);
    }
    for (const char* media : {"pictures", "sounds", "videos"}) {
      fs::create_directories(root() / media);
      for (const auto& entry : fs::directory_iterator(shipped / media)) {
        fs::create_symlink(entry.path(), root() / media / entry.path().filename());
      }
    }
    runtime.assets().SetRoot(Root());
  }
  ScratchAssets(const ScratchAssets&) = delete;
  ScratchAssets& operator=(const ScratchAssets&) = delete;

  std::string Root() const { return root().string(); }
  std::string Path(const std::string& relative) const { return (root() / relative).string(); }
  std::string Read(const std::string& relative) const { return Engine::Files::ReadAllText(Path(relative)); }
  // Replaces the file (a link too) with this text.
  void Write(const std::string& relative, const std::string& text) const {
    std::filesystem::remove(Path(relative));
    Engine::Files::WriteAllText(Path(relative), text);
  }
  // Saves the file with its first `from` replaced by `to` (false when `from` is not there).
  bool Edit(const std::string& relative, const std::string& from, const std::string& to) const {
    std::string text = Read(relative);
    const size_t at = text.find(from);
    if (at == std::string::npos) return false;
    Write(relative, text.replace(at, from.size(), to));
    return true;
  }

 private:
  std::filesystem::path root() const { return folder_.Path("assets"); }

  ScratchFolder folder_;
};

// watched: a real watcher on the folder; otherwise tests hand files to LiveAssets::Reload.
struct LiveGame {
  explicit LiveGame(bool watched = false) {
    Engine::Log::SetConsoleMinimumLevel(Engine::LogLevel::Warning);
    app = &GameScene::Assemble(scene);
    std::shared_ptr<Engine::FileWatcher> watcher;
    if (watched) watcher = std::make_shared<Engine::InotifyWatcher>(assets.Root());
    live = &LiveAssets::Add(scene, *app, watcher, [this](const std::string& line) { said.push_back(line); });
    runner.Frame(1.0f / 60.0f);
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) runner.Frame(1.0f / 60.0f);
  }
  // Frames at about the pace of a real game until `until` holds or `limit` passes.
  template <class Until>
  void PlayUntil(Until until, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto start = std::chrono::steady_clock::now();
    while (!until() && std::chrono::steady_clock::now() - start < limit) {
      runner.Frame(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
  }

  ScratchRuntime data;
  ScratchAssets assets{data.runtime};
  Engine::Scene scene{data.runtime};
  AppController* app = nullptr;
  Engine::HeadlessRunner runner{scene};
  LiveAssets* live = nullptr;
  std::vector<std::string> said;
};
