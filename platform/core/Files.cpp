/*
 * Reads, replaces, appends to and sets aside files through system calls, reporting failures mostly
 * as an IoError that carries the path and errno. A replacement is written to a side file in the
 * target's folder, flushed and renamed over the target, so the old text stays in place until the
 * new one is complete. Appends go straight to the file and are flushed before the call returns.
 * Cleanup calls such as close and unlink can overwrite errno, so it is saved before them and put
 * back for the message.
 */
#include "platform/core/Files.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  // Taken before the message is built, since string work may change errno. Callers must get here
  // before any other call can overwrite it.
  const int code = errno;
  throw IoError(what + " '" + path + "': " + std::strerror(code), code);
}

// Closes fd, keeping the errno that explains the failure.
[[noreturn]] void CloseAndFail(int fd, const std::string& what, const std::string& path) {
  const int reason = errno;
  ::close(fd);
  errno = reason;
  Fail(what, path);
}

// Every byte or an IoError (which has closed fd).
void WriteWhole(int fd, std::string_view data, const char* what, const std::string& path) {
  // A write may take only part of the data: if 4096 of 10000 bytes go out, the next round offers
  // the remaining 5904. Empty data makes no call and succeeds.
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t wrote = ::write(fd, data.data() + done, data.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      // A return of zero sets no errno, so EIO is put there to keep a stale reason out of the
      // message.
      if (wrote == 0) errno = EIO;
      CloseAndFail(fd, what, path);
    }
    done += static_cast<size_t>(wrote);
  }
}

// Closes the stream on every way out of ReadAllText, its throws included. unique_ptr skips the
// call for a null pointer, so a failed fopen closes nothing.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Makes the rename itself durable; best effort, a folder that cannot be opened is left alone.
void SyncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which means the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// name, or name-2, name-3...: the first that nothing stands at.
std::string FreeName(const std::string& name) {
  std::string free = name;
  std::error_code error;
  // symlink_status looks at the link itself, so a link whose target is gone still counts as taken.
  // With "save" and "save-2" present the result is "save-3".
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(free, error)); ++n) {
    free = name + "-" + std::to_string(n);
  }
  return free;
}

void MakeParentFolders(const std::string& path) {
  const std::filesystem::path target(path);
  std::error_code ignored;  // a missing folder fails the open, which says why
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ignored);
}

// Side files of path are "<path>.<kind>.<process>.<n>".
std::string SideFileName(const std::string& path, const char* kind) {
  // The counter keeps threads of one process apart and the process number keeps processes apart.
  // The first side file made by process 4242 might be "save.json.tmp.4242.0".
  static std::atomic<uint64_t> made{0};
  return path + "." + kind + "." + std::to_string(::getpid()) + "." + std::to_string(made++);
}

// A side file of this writer alone, made new: nothing already at its name (a link, a leftover) is
// followed or reused. Sets name to the file's path.
int CreateSideFile(const std::string& path, const char* kind, std::string& name) {
  for (int attempt = 0;; ++attempt) {
    name = SideFileName(path, kind);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) return fd;
    // Only a taken name is worth another try, because the counter then gives a new one. Any other
    // error, or the 101st taken name, ends the search.
    if (errno != EEXIST || attempt == 100) Fail("cannot create", name);
  }
}

// Expects a mode already known not to be a regular file or a link, since the last line would
// describe either wrongly.
const char* Kind(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

// The IoError of an open that found something else than a regular file at path.
[[noreturn]] void FailOdd(const char* what, const std::string& path, const std::string& odd) {
  // EINVAL keeps NoSpace() false, so an odd entry is not mistaken for a full disk.
  throw IoError(std::string(what) + " '" + path + "': it is " + odd + ", not a regular file", EINVAL);
}

}  // namespace

bool IoError::NoSpace() const { return code_ == ENOSPC || code_ == EDQUOT; }

// Follows links, so a link to a regular file counts. A folder, or a path that cannot be examined,
// gives false rather than an exception.
bool Files::Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::string Files::ReadAllText(const std::string& path, size_t maxBytes) {
  const FileHandle file(std::fopen(path.c_str(), "rb"));
  if (!file) Fail("cannot open", path);
  std::string text;
  char buffer[16384];
  size_t read = 0;
  while ((read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
    // text never grows past maxBytes, so the subtraction cannot wrap. With a limit of 20000, a
    // first block of 16384 leaves room for 3616 and a larger second block is refused.
    if (read > maxBytes - text.size()) {
      throw IoError("refused '" + path + "': larger than " + std::to_string(maxBytes) + " bytes");
    }
    text.append(buffer, read);
  }
  // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
  if (std::ferror(file.get())) Fail("cannot read", path);
  return text;
}

void Files::WriteAllText(const std::string& path, std::string_view text) {
  MakeParentFolders(path);
  std::string aside;
  // Being in the target's own folder keeps the side file on the same file system, which rename
  // requires.
  const int fd = CreateSideFile(path, "tmp", aside);
  try {
    WriteWhole(fd, text, "cannot write", aside);
  } catch (const IoError&) {
    // A full disk must not also fill up with empty side files.
    ::unlink(aside.c_str());
    // WriteWhole has already closed fd when it throws, so only the side file is left to remove
    // here.
    throw;
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const int reason = errno;
    ::unlink(aside.c_str());
    errno = reason;
    Fail("cannot write", aside);
  }
  // The rename replaces whatever stands at path, a link included, and never writes through it.
  if (std::rename(aside.c_str(), path.c_str()) != 0) {
    const int reason = errno;
    ::unlink(aside.c_str());
    // A folder at path makes the rename fail, and naming it tells the user more than the system's
    // reason. The lookup may change errno, which is why it is restored below.
    const std::string odd = OddEntry(path);
    if (!odd.empty()) FailOdd("cannot replace", path, odd);
    errno = reason;
    Fail("cannot replace", path);
  }
  SyncFolder(std::filesystem::path(path).parent_path());
}

// Opened for reading as well, because AppendText checks the last byte through the same descriptor.
// The caller owns the descriptor and has to close it.
int Files::OpenToAppend(const std::string& path) {
  // O_NONBLOCK: opening a named pipe must not wait for a reader (it has no effect on a file).
  const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int reason = errno;
    const std::string odd = OddEntry(path);
    if (!odd.empty()) FailOdd("cannot open", path, odd);
    errno = reason;
    Fail("cannot open", path);
  }
  struct stat status {};
  // Asks about the open descriptor, not the path, so the answer holds for the very file that will
  // be written even if path is replaced meanwhile.
  if (::fstat(fd, &status) != 0) CloseAndFail(fd, "cannot open", path);
  if (!S_ISREG(status.st_mode)) {
    ::close(fd);
    FailOdd("cannot open", path, Kind(status.st_mode));
  }
  return fd;
}

void Files::AppendText(const std::string& path, std::string_view text, size_t maxBytes) {
  MakeParentFolders(path);
  int fd = OpenToAppend(path);
  struct stat status {};
  // If fstat fails the size counts as 0: no torn line is looked for, the file is not moved and the
  // text is simply added.
  const off_t size = ::fstat(fd, &status) == 0 ? status.st_size : 0;
  char last = '\n';
  // The size test keeps the offset from going negative on an empty file. A failed read leaves torn
  // false.
  bool torn = size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n';
  // An empty file is never moved, so an overlong line still gets in. The 1 is the newline that
  // closes a torn line: with a limit of 100, 90 torn bytes plus 10 new ones make 101 and move the
  // file, while 90 whole ones stay.
  if (size > 0 && static_cast<uint64_t>(size) + (torn ? 1 : 0) + text.size() > maxBytes) {
    // The older file ends on a whole line too, so the two read one after the other still parse.
    if (torn) WriteWhole(fd, "\n", "cannot append to", path);
    ::close(fd);
    const std::string previous = path + ".1";
    if (std::rename(path.c_str(), previous.c_str()) != 0) {
      const int reason = errno;
      throw IoError("cannot move '" + path + "' to '" + previous + "': " + std::strerror(reason), reason);
    }
    // The move freed the name, so this creates an empty file, and the tear went away with the old
    // one.
    fd = OpenToAppend(path);
    torn = false;
  }
  // One block lets the closing newline and the new text go out in a single write when the system
  // takes it whole.
  std::string block(torn ? "\n" : "");
  block += text;
  WriteWhole(fd, block, "cannot append to", path);
  if (::fdatasync(fd) != 0) CloseAndFail(fd, "cannot append to", path);
  if (::close(fd) != 0) Fail("cannot append to", path);
}

std::string Files::OddEntry(const std::string& path) {
  struct stat status {};
  // lstat does not follow a link, so the link itself is reported. An entry that cannot be examined
  // gives the same empty answer as a missing one.
  if (::lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) return {};
  if (!S_ISLNK(status.st_mode)) return Kind(status.st_mode);
  std::error_code error;
  const std::filesystem::path target = std::filesystem::read_symlink(path, error);
  return error ? std::string("a symbolic link") : "a symbolic link to '" + target.string() + "'";
}

std::string Files::WriteProblem(const std::string& path) {
  const std::filesystem::path target(path);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::error_code error;
  if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
    return "'" + folder.native() + "' is a file, not a folder";
  }
  // A folder that already exists is no error here.
  std::filesystem::create_directories(folder, error);
  if (error) return "cannot make the folder '" + folder.string() + "': " + error.message();
  if (std::filesystem::is_directory(target, error)) return "'" + path + "' is a folder, not a file";
  std::string probe;
  try {
    const int fd = CreateSideFile(path, "probe", probe);
    // An empty file can often still be created on a full disk, so a few bytes are written too.
    const bool written = ::write(fd, "probe", 5) == 5;
    const int reason = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written) return "cannot write in the folder '" + folder.string() + "': " + std::strerror(reason);
  } catch (const IoError& failure) {
    return "cannot write in the folder '" + folder.string() + "': " + std::strerror(failure.code());
  }
  return {};
}

// The process number in a name is not looked at, so a writer still at work would lose its side
// file too; hence the need to own the folder.
int Files::RemoveLeftoverSideFiles(const std::string& path) {
  const std::filesystem::path target(path);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  const std::string name = target.filename().string();
  int removed = 0;
  std::error_code error;
  // A folder that cannot be opened gives an empty loop, and the result is 0.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string entryName = entry.path().filename().string();
    // rfind from position 0 is a prefix test. For "save.json" it matches "save.json.tmp.812.3" but
    // not the rotated "save.json.1".
    const bool side = entryName.rfind(name + ".tmp.", 0) == 0 || entryName.rfind(name + ".probe.", 0) == 0;
    std::error_code ignored;
    if (side && entry.is_regular_file(ignored) && !entry.is_symlink(ignored) && std::filesystem::remove(entry.path(), ignored)) {
      ++removed;
    }
  }
  return removed;
}

// A missing file or a folder at path is left alone without an error. For a link to a file, the
// link goes and its target stays.
void Files::Remove(const std::string& path) {
  if (Exists(path) && std::remove(path.c_str()) != 0) Fail("cannot delete", path);
}

std::string Files::KeepAside(const std::string& path, const std::string& suffix) {
  const std::string aside = FreeName(path + suffix);
  if (std::rename(path.c_str(), aside.c_str()) != 0) Fail("cannot move aside", path);
  return aside;
}

std::string Files::KeepCopy(const std::string& path, std::string_view text) {
  const std::string copy = FreeName(path + ".before-repair");
  // Goes through the same flush and rename as a save, so the copy is complete before the caller
  // replaces the original.
  WriteAllText(copy, text);
  return copy;
}

}  // namespace Engine
