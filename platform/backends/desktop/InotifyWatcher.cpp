/*
 * Follows a folder tree with inotify on a thread of its own and leaves the changed paths, relative
 * to the root, in the inbox. The constructor watches the tree before it starts the thread; from
 * then on Run and the methods it calls use folders_, rootLost_ and settler_, which have no lock
 * here. Events become paths through folders_ and are handed over once settled. The destructor
 * wakes the thread and joins it before the descriptors close.
 */
#ifdef __linux__
#include "platform/backends/desktop/InotifyWatcher.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

namespace Engine {

namespace {

constexpr uint32_t FolderEvents = IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                                  IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
// How often a lost root is looked for again.
constexpr int LostRootRetryMs = 250;

std::string Joined(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

std::string Reason() { return std::strerror(errno); }

}  // namespace

InotifyWatcher::InotifyWatcher(std::string root, ChangeSettler settler)
    : root_(std::move(root)), settler_(std::move(settler)) {
  inotify_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (inotify_ < 0 || wake_ < 0) {
    inbox_.Problem("Files under " + root_ + " are not watched: the system refuses a watch (" + Reason() + ")");
    return;
  }
  WatchTree("", false, Clock::now());
  thread_ = std::thread([this] { Run(); });
}

InotifyWatcher::~InotifyWatcher() {
  if (thread_.joinable()) {
    const uint64_t knock = 1;
    // An eventfd write of 8 bytes cannot fall short.
    [[maybe_unused]] const ssize_t written = write(wake_, &knock, sizeof knock);
    thread_.join();
  }
  if (inotify_ >= 0) close(inotify_);
  if (wake_ >= 0) close(wake_);
}

void InotifyWatcher::WatchTree(const std::string& folder, bool touchFiles, Clock::time_point now) {
  const std::string full = folder.empty() ? root_ : root_ + "/" + folder;
  // Watched before it is listed: a file created in between shows up in the listing or as an event,
  // where the opposite order could miss it.
  const int watch = inotify_add_watch(inotify_, full.c_str(), FolderEvents);
  if (watch < 0) {
    if (folder.empty()) {
      rootLost_ = true;
    } else if (errno != ENOENT) {
      // ENOENT: gone again already; its parent says so.
      inbox_.Problem("The folder " + full + " is not watched: " + Reason());
    }
    return;
  }
  // inotify gives a folder it already watches the same number again, so this also replaces an
  // outdated path.
  folders_[watch] = folder;
  if (folder.empty()) rootLost_ = false;
  std::error_code error;
  for (std::filesystem::directory_iterator it(full, error), end; !error && it != end; it.increment(error)) {
    std::error_code kindError;
    const std::string child = Joined(folder, it->path().filename().string());
    // Links to folders are not entered: one that points to its own parent would lead round in
    // circles.
    if (it->is_directory(kindError) && !it->is_symlink(kindError)) {
      WatchTree(child, touchFiles, now);
    } else if (touchFiles) {
      settler_.Touch(child, now);
    }
  }
}

// A moved folder keeps its watches, which would go on reporting under the old path. The slash
// keeps neighbours apart: forgetting ui drops ui/icons but not ui2.
void InotifyWatcher::Forget(const std::string& folder) {
  for (auto it = folders_.begin(); it != folders_.end();) {
    const std::string& watched = it->second;
    if (watched == folder || watched.rfind(folder + "/", 0) == 0) {
      inotify_rm_watch(inotify_, it->first);
      it = folders_.erase(it);
    } else {
      ++it;
    }
  }
}

bool InotifyWatcher::ReadEvents(Clock::time_point now) {
  alignas(inotify_event) char buffer[64 * 1024];
  for (;;) {
    const ssize_t length = read(inotify_, buffer, sizeof buffer);
    if (length < 0) return errno == EAGAIN || errno == EINTR;
    if (length == 0) return true;
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // A record is a 16-byte header plus len bytes of name, so one with len 16 moves at by 32. It
      // is advanced here because the branches below continue early.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if (event->mask & IN_Q_OVERFLOW) {
        inbox_.Problem("Too many changes at once under " + root_ + ": some were missed; save the file again");
        continue;
      }
      const auto found = folders_.find(event->wd);
      if (found == folders_.end()) continue;
      // A copy, since erasing the entry or watching a new folder changes the map.
      const std::string folder = found->second;
      if (event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) {
        // The folder went (its parent saw the move) or was moved with the root inside.
        if (event->mask & IN_MOVE_SELF) inotify_rm_watch(inotify_, event->wd);
        folders_.erase(event->wd);
        if (folder.empty()) rootLost_ = true;
        continue;
      }
      if (event->len == 0) continue;
      const std::string path = Joined(folder, event->name);
      if (event->mask & IN_ISDIR) {
        // Files may have been written into the folder before its watch took hold, without an
        // event, so they are touched.
        if (event->mask & (IN_CREATE | IN_MOVED_TO)) WatchTree(path, true, now);
        if (event->mask & IN_MOVED_FROM) Forget(path);
        continue;
      }
      settler_.Touch(path, now);
    }
  }
}

// Rounded up so that poll does not wake just before a file is due and spin: 3.2 ms gives 4, an
// overdue file 0. With the root lost and a file due in 900 ms the answer is 250; with neither, -1
// waits for an event.
int InotifyWatcher::PollTimeoutMs() const {
  int timeout = rootLost_ ? LostRootRetryMs : -1;
  if (const auto due = settler_.NextDue()) {
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*due - Clock::now()).count();
    const int ms = static_cast<int>(std::clamp<long long>(wait, 0, 60'000));
    timeout = timeout < 0 ? ms : std::min(timeout, ms);
  }
  return timeout;
}

void InotifyWatcher::Run() {
  for (;;) {
    pollfd fds[2] = {{inotify_, POLLIN, 0}, {wake_, POLLIN, 0}};
    const int ready = poll(fds, 2, PollTimeoutMs());
    if (ready < 0 && errno != EINTR) {
      inbox_.Problem("Files under " + root_ + " are no longer watched: " + Reason());
      return;
    }
    if (fds[1].revents != 0) return;
    if ((fds[0].revents & POLLIN) && !ReadEvents(Clock::now())) {
      inbox_.Problem("Files under " + root_ + " are no longer watched: " + Reason());
      return;
    }
    if (rootLost_) {
      // Put back in place (a checkout, a copy): everything in it may be new.
      std::error_code error;
      if (std::filesystem::is_directory(root_, error)) WatchTree("", true, Clock::now());
    }
    // Reached after a timeout too, which is how a file gets handed over when no further event
    // comes.
    inbox_.Hand(settler_.TakeSettled(Clock::now()));
  }
}

}  // namespace Engine
#endif
