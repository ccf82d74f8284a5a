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
  // code: the system's error number (errno), 0 when the failure is not the system's.
  explicit IoError(const std::string& what, int code = 0) : std::runtime_error(what), code_(code) {}
  int code() const { return code_; }
  // The disk, or the user's share of it, is full.
  bool NoSpace() const;

 private:
  int code_;
};

class Files {
 public:
  static bool Exists(const std::string& path);
  // Throws IoError naming the path and the system's reason, or when the file is larger than maxBytes
  // (refused without reading the rest).
  static std::string ReadAllText(const std::string& path, size_t maxBytes = std::numeric_limits<size_t>::max());
  // Writes beside the file, flushes it to the disk, then renames it over the old one, so a crash
  // or a power cut leaves either the old or the new text. The side file is this writer's alone
  // ("<path>.tmp.<process>.<n>", made new, never through a link), so two writers never mix their
  // texts. Creates missing parent folders.
  static void WriteAllText(const std::string& path, std::string_view text);
  // Adds text at the end of the file (created when missing), on a line of its own when the file's
  // last line was torn off by a crash. When the file would grow past maxBytes it is first moved to
  // "<path>.1" (replacing the one before) and started afresh; lines stay whole, so one longer than
  // maxBytes still goes in. Throws IoError when any of it could not be written, or when path is
  // not a regular file (OpenToAppend).
  static void AppendText(const std::string& path, std::string_view text,
                         size_t maxBytes = std::numeric_limits<size_t>::max());
  // A descriptor to add to the regular file at path, created when missing. A link there is not
  // followed and a named pipe does not make it wait: anything but a regular file is refused with
  // an IoError saying what stands there.
  static int OpenToAppend(const std::string& path);
  // What stands at path when it is not a regular file ("a symbolic link to '/x'", "a folder", "a
  // named pipe"...); empty for a regular file or nothing at all.
  static std::string OddEntry(const std::string& path);
  // Why a file could not be written at path (its folder cannot be made or written, or a folder
  // stands where the file should be); empty when it can. Probes with a file of its own.
  static std::string WriteProblem(const std::string& path);
  // Removes the side files that writers of path left when they were killed mid-write; only for
  // the one process that owns the folder (its lock held). Returns how many there were.
  static int RemoveLeftoverSideFiles(const std::string& path);
  // Deletes the file when it exists.
  static void Remove(const std::string& path);
  // Moves an unreadable file (or whatever stands at path) out of the way under "<path><suffix>" (or
  // "-2", "-3"... when that name is taken) and returns the new path.
  static std::string KeepAside(const std::string& path, const std::string& suffix = ".unreadable");
  // Writes text beside path under "<path>.before-repair" (or "-2", "-3"...), leaving path as it is,
  // and returns the copy's path: the file as it was, before a repaired version replaces it.
  static std::string KeepCopy(const std::string& path, std::string_view text);
};

}  // namespace Engine
