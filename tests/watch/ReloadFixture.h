#pragma once
// A writable copy of the small fixture assets, as the asset database's root: files edited as a
// designer would, then read again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/AssetDatabase.h"
#include "platform/core/Files.h"
#include "platform/core/Scene.h"
#include "watch/ScratchFolder.h"

struct ReloadFixture : ::testing::Test {
  ScratchFolder folder;
  Engine::Scene scene;
  Engine::GameObject& background = scene.CreateTemplate("bg_town");
  std::filesystem::path root = folder.Path("assets");

  ReloadFixture() {
    std::filesystem::copy(std::filesystem::path(SPOTLESS_SOURCE_DIR) / "tests/data/fixtures/assets", root,
                          std::filesystem::copy_options::recursive);
    scene.runtime().assets().SetRoot(root.string());
    scene.runtime().assets().RegisterTemplate("bg_town", background);
  }

  std::string Path(const std::string& relative) const { return (root / relative).string(); }
  std::string Read(const std::string& relative) const { return Engine::Files::ReadAllText(Path(relative)); }
  void Write(const std::string& relative, const std::string& text) const {
    Engine::Files::WriteAllText(Path(relative), text);
  }
  // The file with its first `from` replaced by `to`.
  void Edit(const std::string& relative, const std::string& from, const std::string& to) const {
    std::string text = Read(relative);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << relative;
    Write(relative, text.replace(at, from.size(), to));
  }
};
