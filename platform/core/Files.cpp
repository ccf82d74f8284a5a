#include "platform/core/Files.h"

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
  throw IoError(what + " '" + path + "': " + std::strerror(errno));
}

// Closes fd, keeping the errno that explains the failure.
[[noreturn]] void CloseAndFail(int fd, const std::string& what, const std::string& path) {
  const int reason = errno;
  ::close(fd);
  errno = reason;
  Fail(what, path);
}

int OpenForAppend(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) Fail("cannot open", path);
  return fd;
}

// Every byte or an IoError (which has closed fd).
void WriteWhole(int fd, std::string_view data, const std::string& path) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t wrote = ::write(fd, data.data() + done, data.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      if (wrote == 0) errno = EIO;
      CloseAndFail(fd, "cannot append to", path);
    }
    done += static_cast<size_t>(wrote);
  }
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Makes the rename itself durable; best effort, a folder that cannot be opened is left alone.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// name, or name-2, name-3...: the first that nothing stands at.
std::string FreeName(const std::string& name) {
  std::string free = name;
  std::error_code error;
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(free, error)); ++n) {
    free = name + "-" + std::to_string(n);
  }
  return free;
}

}  // namespace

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
    if (read > maxBytes - text.size()) {
      throw IoError("refused '" + path + "': larger than " + std::to_string(maxBytes) + " bytes");
    }
    text.append(buffer, read);
  }
  if (std::ferror(file.get())) Fail("cannot read", path);
  return text;
}

void Files::WriteAllText(const std::string& path, std::string_view text) {
  const std::filesystem::path target(path);
  std::error_code folderError;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), folderError);
  const std::string aside = path + ".tmp";
  {
    FileHandle file(std::fopen(aside.c_str(), "wb"));
    if (!file) Fail("cannot create", aside);
    const bool written = std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
                         std::fflush(file.get()) == 0 && ::fsync(::fileno(file.get())) == 0;
    if (!written) {
      const int reason = errno;
      file.reset();
      std::remove(aside.c_str());
      errno = reason;
      Fail("cannot write", aside);
    }
    if (std::fclose(file.release()) != 0) {
      std::remove(aside.c_str());
      Fail("cannot write", aside);
    }
  }
  if (std::rename(aside.c_str(), path.c_str()) != 0) {
    const int reason = errno;
    std::remove(aside.c_str());
    errno = reason;
    Fail("cannot replace", path);
  }
  SyncFolder(target.parent_path());
}

void Files::AppendText(const std::string& path, std::string_view text, size_t maxBytes) {
  const std::filesystem::path target(path);
  std::error_code folderError;
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), folderError);
  int fd = OpenForAppend(path);
  struct stat status {};
  const off_t size = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) ? status.st_size : 0;
  char last = '\n';
  bool torn = size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n';
  if (size > 0 && static_cast<uint64_t>(size) + (torn ? 1 : 0) + text.size() > maxBytes) {
    // The older file ends on a whole line too, so the two read one after the other still parse.
    if (torn) WriteWhole(fd, "\n", path);
    ::close(fd);
    const std::string previous = path + ".1";
    if (std::rename(path.c_str(), previous.c_str()) != 0) {
      throw IoError("cannot move '" + path + "' to '" + previous + "': " + std::strerror(errno));
    }
    fd = OpenForAppend(path);
    torn = false;
  }
  std::string block(torn ? "\n" : "");
  block += text;
  WriteWhole(fd, block, path);
  if (::fdatasync(fd) != 0) CloseAndFail(fd, "cannot append to", path);
  if (::close(fd) != 0) Fail("cannot append to", path);
}

std::string Files::WriteProblem(const std::string& path) {
  const std::filesystem::path target(path);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  std::error_code error;
  if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error)) {
    return "'" + folder.native() + "' is a file, not a folder";
  }
  std::filesystem::create_directories(folder, error);
  if (error) return "cannot make the folder '" + folder.string() + "': " + error.message();
  if (std::filesystem::is_directory(target, error)) return "'" + path + "' is a folder, not a file";
  const std::string probe = path + ".probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot write in the folder '" + folder.string() + "': " + std::strerror(errno);
  const bool written = ::write(fd, "probe", 5) == 5;
  const int reason = errno;
  ::close(fd);
  ::unlink(probe.c_str());
  if (!written) return "cannot write in the folder '" + folder.string() + "': " + std::strerror(reason);
  return {};
}

void Files::Remove(const std::string& path) {
  if (Exists(path) && std::remove(path.c_str()) != 0) Fail("cannot delete", path);
}

std::string Files::KeepAside(const std::string& path) {
  const std::string aside = FreeName(path + ".unreadable");
  if (std::rename(path.c_str(), aside.c_str()) != 0) Fail("cannot move aside", path);
  return aside;
}

std::string Files::KeepCopy(const std::string& path, std::string_view text) {
  const std::string copy = FreeName(path + ".before-repair");
  WriteAllText(copy, text);
  return copy;
}

}  // namespace Engine
