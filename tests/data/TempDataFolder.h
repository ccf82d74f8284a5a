/*
 * Makes a randomly named folder under the system's temp directory and points Engine::DataFolder at
 * it, so a test must create this object before the code that loads or saves by relative name.
 */
#pragma once
// A fresh, empty data folder for one test; removed afterwards.
#include <filesystem>
#include <random>
#include <string>

#include "platform/core/DataFolder.h"
#include "platform/core/Files.h"

class TempDataFolder {
 public:
  TempDataFolder() : path_(std::filesystem::temp_directory_path() / ("spotless-test-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(path_);
    Engine::DataFolder::SetPath(path_.string());
  }
  ~TempDataFolder() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the same folder when it goes, possibly while the other is in use.
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::string Read(const std::string& name) const { return Engine::Files::ReadAllText(File(name)); }
  void Write(const std::string& name, const std::string& text) const { Engine::Files::WriteAllText(File(name), text); }
  std::filesystem::path Path() const { return path_; }

 private:
  std::filesystem::path path_;
};
