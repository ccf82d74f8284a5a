#pragma once
// An empty folder for one test, removed afterwards; files written whole or in pieces.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

class ScratchFolder {
 public:
  ScratchFolder()
      : path_(std::filesystem::temp_directory_path() / ("spotless-watch-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::string Root() const { return path_.string(); }
  std::filesystem::path Path(const std::string& relative) const { return path_ / relative; }
  // Replaces the file's text in place, as most programs save (folders made as needed).
  void Write(const std::string& relative, const std::string& text) const {
    std::filesystem::create_directories(Path(relative).parent_path());
    std::ofstream(Path(relative), std::ios::binary | std::ios::trunc) << text;
  }
  void Append(const std::string& relative, const std::string& text) const {
    std::ofstream(Path(relative), std::ios::binary | std::ios::app) << text;
  }

 private:
  std::filesystem::path path_;
};
