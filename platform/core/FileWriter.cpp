/*
 * Writes files at once on the caller's thread and turns each outcome into log messages. Both
 * writer methods pass their result to Report, which remembers the failing paths and holds back
 * appends while the disk is full. Append asks for that hold before it touches the disk.
 */
#include "platform/core/FileWriter.h"

#include "platform/core/Log.h"

namespace Engine {

void WriteReports::Report(const std::string& path, bool append, const WriteOutcome& outcome) {
  if (!append) {
    // Compared with the answer after the update, so the hold is switched and logged when it
    // changes, not on each failed save.
    const bool wasHeld = AppendsHeld();
    if (outcome.noSpace) {
      outOfSpace_.insert(path);
    } else if (outcome.error.empty()) {
      // Only a successful save takes the path out; a failure for another reason says nothing about
      // space.
      outOfSpace_.erase(path);
    }
    if (!wasHeld && AppendsHeld()) {
      Log::Warning("The disk has no space left for {0}: the log and the analytics stop writing until it is saved again",
                   path);
      // The hold starts after its warning and ends before the next one, so neither message falls
      // inside it.
      Log::HoldFile(true);
    } else if (wasHeld && !AppendsHeld()) {
      Log::HoldFile(false);
      Log::Warning("{0} is saved again: the log and the analytics write again ({1} analytics lines were left out)", path,
                   leftOut_);
      leftOut_ = 0;
    }
  }
  const auto failing = failing_.find(path);
  if (outcome.error.empty()) {
    if (failing == failing_.end()) return;
    failing_.erase(failing);
    Log::Info("Saved {0} again", path);
    return;
  }
  // The same error on the same path is logged once until it changes or a write succeeds.
  if (failing != failing_.end() && failing->second == outcome.error) return;
  failing_[path] = outcome.error;
  if (append) {
    Log::Exception("Cannot append to {0}: {1}; what was to be added is lost, the next addition tries again", path,
                   outcome.error);
  } else {
    Log::Exception("Cannot save {0}: {1}; the previous file is kept and the next save tries again", path, outcome.error);
  }
}

std::string WriteReports::Failure(const std::string& path) const {
  const auto failing = failing_.find(path);
  return failing == failing_.end() ? std::string() : failing->second;
}

void SynchronousFileWriter::Write(const std::string& path, std::string text) {
  reports_.Report(path, false, WriteOutcome::Of([&] { disk_->WriteAllText(path, text); }));
}

void SynchronousFileWriter::Append(const std::string& path, std::string text, size_t maxBytes) {
  if (reports_.AppendsHeld()) {
    // Text left out is counted, not queued: it is not written later.
    reports_.LeaveOut();
    return;
  }
  reports_.Report(path, true, WriteOutcome::Of([&] { disk_->AppendText(path, text, maxBytes); }));
}

}  // namespace Engine
