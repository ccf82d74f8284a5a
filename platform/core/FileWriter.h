#pragma once
// Where the game's files go when it saves: the frame hands over the whole new text of a file (or
// a line to append) and goes on. A writer keeps only the newest text waiting for each file and
// writes it the safe way (aside, flush, rename); a failure is reported once with its reason, the
// previous file stays, and the next save of that file tries again.
// The default writes at once on the caller's thread; the desktop gives its runtime one with its own
// thread and the browser one over its storage's own asynchronous sync.
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/core/Disk.h"

namespace Engine {

class FileWriter {
 public:
  virtual ~FileWriter() = default;
  // The next content of path, replacing an older text still waiting for it.
  virtual void Write(const std::string& path, std::string text) = 0;
  // Text to add at the end of path, after what is already waiting for it. Past maxBytes the file
  // moves to "<path>.1" and starts afresh (Files::AppendText).
  virtual void Append(const std::string& path, std::string text, size_t maxBytes) = 0;
  // Waits until everything handed over is on the disk (quit, going to the background, end of a run).
  virtual void Flush() = 0;
  // Why the last write of path that has come back failed; empty when it worked or none was made.
  virtual std::string Failure(const std::string& path) = 0;
};

// The outcome of one write or append: the error text, empty when it worked.
struct WriteOutcome {
  std::string error;
  bool noSpace = false;  // it failed for want of disk space

  // Runs the write, catching what it throws.
  template <class WriteFn>
  static WriteOutcome Of(WriteFn&& write);
};

// Tells what writes gave, once per change: the first failure of a file with its reason, and the
// write that works again. The record comes first on a full disk: while a whole file (the record,
// the preferences) cannot be written for want of space, appends (the analytics) and the log file
// are left out, said once, so that what space comes free goes to the record. Only ever called on
// the frame's thread.
class WriteReports {
 public:
  void Report(const std::string& path, bool append, const WriteOutcome& outcome);
  // Why the last write of path failed; empty when it worked or none was made.
  std::string Failure(const std::string& path) const;
  // True while appends are to be left out; each one left out is counted (LeaveOut) and the count
  // said when writing works again.
  bool AppendsHeld() const { return !outOfSpace_.empty(); }
  void LeaveOut() { ++leftOut_; }

 private:
  std::unordered_map<std::string, std::string> failing_;  // path -> reason last reported
  std::set<std::string> outOfSpace_;  // whole files whose last write failed for want of space
  long long leftOut_ = 0;
};

class SynchronousFileWriter : public FileWriter {
 public:
  explicit SynchronousFileWriter(std::shared_ptr<Disk> disk = std::make_shared<Disk>()) : disk_(std::move(disk)) {}
  void Write(const std::string& path, std::string text) override;
  void Append(const std::string& path, std::string text, size_t maxBytes) override;
  void Flush() override {}
  std::string Failure(const std::string& path) override { return reports_.Failure(path); }

 private:
  std::shared_ptr<Disk> disk_;
  WriteReports reports_;
};

template <class WriteFn>
WriteOutcome WriteOutcome::Of(WriteFn&& write) {
  // Nothing a write throws may leave the writer (on the desktop, its thread and the game with it).
  try {
    write();
    return {};
  } catch (const IoError& error) {
    return {error.what(), error.NoSpace()};
  } catch (const std::exception& error) {
    return {error.what(), false};
  } catch (...) {
    return {"unknown failure", false};
  }
}

}  // namespace Engine
