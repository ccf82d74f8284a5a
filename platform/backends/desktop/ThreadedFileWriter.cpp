/*
 * Queues writes and appends for one background thread and brings their outcomes back to the
 * caller. Hand merges a text into a waiting job or queues a new one, Run writes jobs from the
 * front with the lock released, and ReportOutcomes passes the results to reports_ on the calling
 * thread. One mutex guards the queue, both flags and the outcomes; one condition variable signals
 * new work as well as finished work.
 */
#include "platform/backends/desktop/ThreadedFileWriter.h"

#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace Engine {

ThreadedFileWriter::ThreadedFileWriter(std::shared_ptr<Disk> disk) : disk_(std::move(disk)), thread_([this] { Run(); }) {}

ThreadedFileWriter::~ThreadedFileWriter() {
  // Flushed before the stop, so that the outcomes of the last jobs are still reported.
  Flush();
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void ThreadedFileWriter::Write(const std::string& path, std::string text) { Hand(path, std::move(text), false, 0); }

void ThreadedFileWriter::Append(const std::string& path, std::string text, size_t maxBytes) {
  // Fresh outcomes first: they may change whether appends are held, which decides if this text is
  // queued or dropped.
  ReportOutcomes();
  if (reports_.AppendsHeld()) {
    reports_.LeaveOut();
    return;
  }
  Hand(path, std::move(text), true, maxBytes);
}

std::string ThreadedFileWriter::Failure(const std::string& path) {
  ReportOutcomes();
  return reports_.Failure(path);
}

void ThreadedFileWriter::Hand(const std::string& path, std::string text, bool append, size_t maxBytes) {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // A job being written has already left pending_, so a text for the same file then becomes a
    // new job.
    const auto waiting = std::find_if(pending_.begin(), pending_.end(),
                                      [&](const Job& job) { return job.path == path && job.append == append; });
    if (waiting == pending_.end()) {
      pending_.push_back(Job{path, std::move(text), append, maxBytes});
    } else if (append) {
      // Appends lose nothing: "a" waiting and "b" handed over are written as "ab", under the newer
      // limit.
      waiting->text += text;
      waiting->maxBytes = maxBytes;
    } else {
      waiting->text = std::move(text);  // only the newest record matters
    }
  }
  changed_.notify_all();
  ReportOutcomes();
}

void ThreadedFileWriter::Flush() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty queue is not enough: the last job leaves it before it is written.
    changed_.wait(lock, [this] { return pending_.empty() && !busy_; });
  }
  ReportOutcomes();
}

void ThreadedFileWriter::Run() {
  pthread_setname_np(pthread_self(), ThreadName);
  // Nice values are per thread on Linux; 19 is the lowest a process may give itself.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
    // Reached with an empty queue only when stopping, so jobs still queued at the stop are written
    // first.
    if (pending_.empty()) return;
    Job job = std::move(pending_.front());
    pending_.pop_front();
    busy_ = true;
    lock.unlock();
    const WriteOutcome outcome = WriteOutcome::Of([&] {
      if (job.append) {
        disk_->AppendText(job.path, job.text, job.maxBytes);
      } else {
        disk_->WriteAllText(job.path, job.text);
      }
    });
    lock.lock();
    // Stored under the same lock that clears busy_, so a Flush that wakes finds this outcome.
    outcomes_.push_back(Outcome{std::move(job.path), job.append, outcome});
    busy_ = false;
    changed_.notify_all();
  }
}

void ThreadedFileWriter::ReportOutcomes() {
  std::vector<Outcome> outcomes;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Swapped out, so that reporting runs without holding up the thread.
    outcomes.swap(outcomes_);
  }
  for (const Outcome& outcome : outcomes) reports_.Report(outcome.path, outcome.append, outcome.outcome);
}

}  // namespace Engine
