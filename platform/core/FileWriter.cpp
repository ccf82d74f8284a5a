#include "platform/core/FileWriter.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace Engine {

namespace {

// The error text of a write, empty when it worked.
template <class WriteFn>
std::string Attempt(WriteFn&& write) {
  try {
    write();
    return {};
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace

void WriteReports::Report(const std::string& path, bool append, const std::string& error) {
  const auto failing = failing_.find(path);
  if (error.empty()) {
    if (failing == failing_.end()) return;
    failing_.erase(failing);
    Log::Info("Saved {0} again", path);
    return;
  }
  if (failing != failing_.end() && failing->second == error) return;
  failing_[path] = error;
  if (append) {
    Log::Exception("Cannot append to {0}: {1}; what was to be added is lost, the next addition tries again", path,
                   error);
  } else {
    Log::Exception("Cannot save {0}: {1}; the previous file is kept and the next save tries again", path, error);
  }
}

void SynchronousFileWriter::Write(const std::string& path, std::string text) {
  reports_.Report(path, false, Attempt([&] { Files::WriteAllText(path, text); }));
}

void SynchronousFileWriter::Append(const std::string& path, std::string text, size_t maxBytes) {
  reports_.Report(path, true, Attempt([&] { Files::AppendText(path, text, maxBytes); }));
}

}  // namespace Engine
