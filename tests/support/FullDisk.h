#pragma once
// The real disk, until it is full: then every write and append fails as a full disk's do.
#include <cerrno>
#include <string>
#include <string_view>

#include "platform/core/Disk.h"

class FullDisk : public Engine::Disk {
 public:
  bool full = false;
  int appends = 0;  // appends that reached the disk, full or not

  void WriteAllText(const std::string& path, std::string_view text) override {
    if (full) throw Engine::IoError("cannot write '" + path + ".tmp.1.0': No space left on device", ENOSPC);
    Engine::Disk::WriteAllText(path, text);
  }
  void AppendText(const std::string& path, std::string_view text, size_t maxBytes) override {
    ++appends;
    if (full) throw Engine::IoError("cannot append to '" + path + "': No space left on device", ENOSPC);
    Engine::Disk::AppendText(path, text, maxBytes);
  }
};
