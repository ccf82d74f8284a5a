/*
 * Gives a test its own runtime and folder, with helpers that take file names relative to that
 * folder.
 */
#pragma once
// A runtime on a fresh, empty data folder of its own, removed once the runtime has written its
// last file.
#include <filesystem>
#include <random>
#include <string>

#include "platform/core/Files.h"
#include "platform/core/Runtime.h"

class ScratchRuntime {
  struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("spotless-test-" + std::to_string(std::random_device{}()));
    Folder() { std::filesystem::create_directories(path); }
    // The error_code form reports a failed removal without throwing, which matters in a
    // destructor.
    ~Folder() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };

 public:
  ScratchRuntime() { runtime.SetDataFolder(folder_.path.string()); }
  // A copy would share the folder, and the first one destroyed would delete it under the other.
  ScratchRuntime(const ScratchRuntime&) = delete;
  ScratchRuntime& operator=(const ScratchRuntime&) = delete;

  std::string File(const std::string& name) const { return (folder_.path / name).string(); }
  std::string Read(const std::string& name) const { return Engine::Files::ReadAllText(File(name)); }
  void Write(const std::string& name, const std::string& text) const { Engine::Files::WriteAllText(File(name), text); }
  std::filesystem::path Path() const { return folder_.path; }

 private:
  // Must stay declared before runtime: members are destroyed in reverse order, so the folder
  // outlives the runtime.
  Folder folder_;

 public:
  Engine::Runtime runtime;
};
