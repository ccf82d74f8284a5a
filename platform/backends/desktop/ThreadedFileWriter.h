#pragma once
// The desktop's file writer: the frame hands texts over and goes on; one thread of its own writes
// them, the newest text of each file only. Outcomes are reported on the frame's thread (at the
// next hand-over or flush), once per change. Destroying it waits for the last write. Its thread,
// "file writer", runs at the lowest priority: on one core, a save it wakes for must not take the
// frame's turn (what it writes can wait a frame; a flush waits for it anyway).
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/FileWriter.h"

namespace Engine {

class ThreadedFileWriter : public FileWriter {
 public:
  static constexpr const char* ThreadName = "file writer";

  explicit ThreadedFileWriter(std::shared_ptr<Disk> disk = std::make_shared<Disk>());
  ~ThreadedFileWriter() override;
  ThreadedFileWriter(const ThreadedFileWriter&) = delete;
  ThreadedFileWriter& operator=(const ThreadedFileWriter&) = delete;

  void Write(const std::string& path, std::string text) override;
  void Append(const std::string& path, std::string text, size_t maxBytes) override;
  void Flush() override;
  std::string Failure(const std::string& path) override;

 private:
  struct Job {
    std::string path;
    std::string text;
    bool append = false;
    size_t maxBytes = 0;  // appends only
  };
  struct Outcome {
    std::string path;
    bool append = false;
    WriteOutcome outcome;
  };

  void Hand(const std::string& path, std::string text, bool append, size_t maxBytes);
  void Run();
  void ReportOutcomes();

  std::shared_ptr<Disk> disk_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> pending_;       // not started yet; one job per file and kind
  bool busy_ = false;             // the thread is writing a job taken from pending_
  bool stopping_ = false;
  std::vector<Outcome> outcomes_;  // written by the thread, reported by the frame
  WriteReports reports_;
  std::thread thread_;
};

}  // namespace Engine
