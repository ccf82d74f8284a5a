/*
 * Chooses the folder watcher at compile time, so that a build includes only its own system's
 * header; either starts with its default settings.
 */
#include "platform/backends/desktop/WatchFolder.h"

#ifdef __linux__
#include "platform/backends/desktop/InotifyWatcher.h"
#else
#include "platform/backends/desktop/PollingWatcher.h"
#endif

namespace Engine {

std::unique_ptr<FileWatcher> WatchFolder(std::string root) {
#ifdef __linux__
  return std::make_unique<InotifyWatcher>(std::move(root));
#else
  return std::make_unique<PollingWatcher>(std::move(root));
#endif
}

}  // namespace Engine
