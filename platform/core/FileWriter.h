#pragma once
// Where the game's files go when it saves: the frame hands over the whole new text of a file (or
// a line to append) and goes on. A writer keeps only the newest text waiting for each file and
// writes it the safe way (aside, flush, rename); a failure is reported once with its reason, the
// previous file stays, and the next save of that file tries again.
// The default writes at once on the caller's thread; the desktop gives its runtime one with its own
// thread and the browser one over its storage's own asynchronous sync.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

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
};

// Tells what writes gave, once per change: the first failure of a file with its reason, and the
// write that works again. Only ever called on the frame's thread.
class WriteReports {
 public:
  // error: empty when the write succeeded.
  void Report(const std::string& path, bool append, const std::string& error);

 private:
  std::unordered_map<std::string, std::string> failing_;  // path -> reason last reported
};

class SynchronousFileWriter : public FileWriter {
 public:
  void Write(const std::string& path, std::string text) override;
  void Append(const std::string& path, std::string text, size_t maxBytes) override;
  void Flush() override {}

 private:
  WriteReports reports_;
};

}  // namespace Engine
