#pragma once
// Whole-file reads and writes that never leave a half-written file behind.
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

class IoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Files {
 public:
  static bool Exists(const std::string& path);
  // Throws IoError naming the path and the system's reason, or when the file is larger than maxBytes
  // (refused without reading the rest).
  static std::string ReadAllText(const std::string& path, size_t maxBytes = std::numeric_limits<size_t>::max());
  // Writes beside the file, flushes it to the disk, then renames it over the old one, so a crash
  // or a power cut leaves either the old or the new text. Creates missing parent folders.
  static void WriteAllText(const std::string& path, std::string_view text);
  // Adds text at the end of the file (created when missing), on a line of its own when the file's
  // last line was torn off by a crash. When the file would grow past maxBytes it is first moved to
  // "<path>.1" (replacing the one before) and started afresh; lines stay whole, so one longer than
  // maxBytes still goes in. Throws IoError when any of it could not be written.
  static void AppendText(const std::string& path, std::string_view text,
                         size_t maxBytes = std::numeric_limits<size_t>::max());
  // Why a file could not be written at path (its folder cannot be made or written, or a folder
  // stands where the file should be); empty when it can. Probes with a file of its own.
  static std::string WriteProblem(const std::string& path);
  // Deletes the file when it exists.
  static void Remove(const std::string& path);
  // Moves an unreadable file out of the way under "<path>.unreadable" (or "-2", "-3"... when that
  // name is taken) and returns the new path.
  static std::string KeepAside(const std::string& path);
  // Writes text beside path under "<path>.before-repair" (or "-2", "-3"...), leaving path as it is,
  // and returns the copy's path: the file as it was, before a repaired version replaces it.
  static std::string KeepCopy(const std::string& path, std::string_view text);
};

}  // namespace Engine
