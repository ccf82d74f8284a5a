#pragma once
// The desktop's watcher of a folder: inotify on Linux, a slow look at the files elsewhere.
#include <memory>
#include <string>

#include "platform/core/FileWatcher.h"

namespace Engine {

std::unique_ptr<FileWatcher> WatchFolder(std::string root);

}  // namespace Engine
