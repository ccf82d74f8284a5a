#pragma once
// What the file writers do to the disk: whole-file writes and appends, as Files does them. Tests
// give the writers one that fails as a full disk does.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Files.h"

namespace Engine {

class Disk {
 public:
  virtual ~Disk() = default;
  // Both throw IoError on failure.
  virtual void WriteAllText(const std::string& path, std::string_view text) { Files::WriteAllText(path, text); }
  virtual void AppendText(const std::string& path, std::string_view text, size_t maxBytes) {
    Files::AppendText(path, text, maxBytes);
  }
};

}  // namespace Engine
