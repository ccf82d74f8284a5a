#include "platform/backends/desktop/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/Files.h"

namespace Engine {

namespace {

// The process id written in the lock file by its holder, or empty.
std::string HolderOf(int fd) {
  char text[32] = {};
  const ssize_t read = ::pread(fd, text, sizeof text - 1, 0);
  std::string id(text, read > 0 ? static_cast<size_t>(read) : 0);
  while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
  return !id.empty() && id.find_first_not_of("0123456789") == std::string::npos ? id : std::string();
}

}  // namespace

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::string DataFolderLock::Take(const std::string& folder) {
  if (fd_ >= 0) return {};
  const std::string path = folder + "/" + fileName;
  int fd = -1;
  try {
    // Read and written, never followed through a link nor waited on as a named pipe.
    fd = Files::OpenToAppend(path);
  } catch (const IoError& error) {
    return error.what();
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    holder_ = HolderOf(fd);
    ::close(fd);
    if (reason != EWOULDBLOCK) return "cannot lock '" + path + "': " + std::strerror(reason);
    inUse_ = true;
    return holder_.empty() ? "in use by another process" : "in use by process " + holder_;
  }
  inUse_ = false;
  holder_.clear();
  // Appending: the id goes at the start of the emptied file.
  const std::string id = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) != 0 || ::write(fd, id.data(), id.size()) != static_cast<ssize_t>(id.size())) {
    const int reason = errno;
    ::close(fd);
    return "cannot write '" + path + "': " + std::strerror(reason);
  }
  fd_ = fd;
  return {};
}

}  // namespace Engine
