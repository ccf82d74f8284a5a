/*
 * Forks one child per job and gathers the results over pipes. RunInWorkers fills the free places,
 * polls the pipes, and hands what it reads to Consume, which cuts the byte stream into progress
 * and result messages. In the child, RunChild writes those messages and leaves without returning.
 * End of file on a pipe marks the end of its worker, which is then reaped and frees a place for
 * the next job.
 */
#include "app/simulate/WorkerPool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    // A pipe may take only part of the text, so the loop goes on from what was accepted.
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

struct Running {
  size_t job = 0;
  pid_t pid = -1;
  int fd = -1;
  // Bytes received but not yet parsed; a message can arrive split over several reads.
  std::string buffer;
  double fraction = 0;
};

// Lines from the child: "P <fraction>" while it works, then "R <length>\n<result>".
void Consume(Running& run, WorkerOutcome& outcome) {
  while (true) {
    if (run.buffer.rfind("R ", 0) == 0) {
      const size_t newline = run.buffer.find('\n');
      if (newline == std::string::npos) return;
      const size_t length = std::strtoull(run.buffer.c_str() + 2, nullptr, 10);
      // An incomplete result stays in the buffer until the next read. The length, not a newline,
      // ends it, so "R 5\nab\ncd" yields all of "ab\ncd".
      if (run.buffer.size() < newline + 1 + length) return;
      outcome.result = run.buffer.substr(newline + 1, length);
      outcome.ok = true;
      run.buffer.erase(0, newline + 1 + length);
      continue;
    }
    const size_t newline = run.buffer.find('\n');
    if (newline == std::string::npos) return;
    if (run.buffer.rfind("P ", 0) == 0) run.fraction = std::strtod(run.buffer.c_str() + 2, nullptr);
    run.buffer.erase(0, newline + 1);
  }
}

[[noreturn]] void RunChild(const WorkerJob& job, int fd) {
  std::string result;
  try {
    result = job.run([fd](double fraction) {
      char line[64];
      std::snprintf(line, sizeof line, "P %.6f\n", fraction);
      WriteAll(fd, line);
    });
  } catch (const std::exception& error) {
    WriteAll(fd, std::string("X ") + error.what() + "\n");
    _exit(1);
  }
  const bool sent = WriteAll(fd, "R " + std::to_string(result.size()) + "\n" + result);
  close(fd);
  // No exit handlers: the parent's buffers and files belong to the parent.
  _exit(sent ? 0 : 1);
}

}  // namespace

std::vector<WorkerOutcome> RunInWorkers(const std::vector<WorkerJob>& jobs, int workers,
                                        const std::function<void(double done, int finished)>& onProgress) {
  std::vector<WorkerOutcome> outcomes(jobs.size());
  std::vector<Running> running;
  size_t next = 0;
  int finished = 0;
  double finishedFraction = 0;
  if (workers < 1) workers = 1;
  // Text still waiting in stdio buffers would be copied into each child and could be printed
  // twice.
  std::fflush(nullptr);
  while (next < jobs.size() || !running.empty()) {
    while (next < jobs.size() && static_cast<int>(running.size()) < workers) {
      int pipeFds[2];
      if (pipe(pipeFds) != 0) {
        // A job that cannot start keeps ok = false with the reason and is passed over, so the loop
        // moves on.
        outcomes[next++].result = std::string("cannot open a pipe: ") + std::strerror(errno);
        continue;
      }
      const pid_t pid = fork();
      if (pid == 0) {
        close(pipeFds[0]);
        for (const Running& other : running) close(other.fd);
        RunChild(jobs[next], pipeFds[1]);
      }
      // The parent must drop its copy of the write end, or the pipe would never report end of
      // file. It also keeps later children from inheriting it.
      close(pipeFds[1]);
      if (pid < 0) {
        close(pipeFds[0]);
        outcomes[next++].result = std::string("cannot start a process: ") + std::strerror(errno);
        continue;
      }
      running.push_back({next++, pid, pipeFds[0], {}, 0});
    }
    if (running.empty()) continue;
    std::vector<pollfd> polls;
    // polls[i] belongs to running[i]; new workers join only after the whole pass.
    for (const Running& run : running) polls.push_back({run.fd, POLLIN, 0});
    if (poll(polls.data(), polls.size(), -1) < 0 && errno != EINTR) break;
    // Walks backwards so that erasing an entry does not shift those still to be visited.
    for (size_t i = running.size(); i-- > 0;) {
      // A hang-up is read too: data left in the pipe comes out first, then read returns 0.
      if (!(polls[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Running& run = running[i];
      char chunk[65536];
      const ssize_t n = read(run.fd, chunk, sizeof chunk);
      if (n > 0) {
        run.buffer.append(chunk, static_cast<size_t>(n));
        Consume(run, outcomes[run.job]);
        continue;
      }
      if (n < 0 && errno == EINTR) continue;
      close(run.fd);
      int status = 0;
      waitpid(run.pid, &status, 0);
      WorkerOutcome& outcome = outcomes[run.job];
      // Success means that a whole result arrived; the exit status alone does not decide it.
      if (!outcome.ok) {
        const size_t error = run.buffer.find("X ");
        outcome.result = error != std::string::npos ? run.buffer.substr(error + 2)
                         : WIFSIGNALED(status)     ? "the process died of signal " + std::to_string(WTERMSIG(status))
                                                   : "the process ended without a result";
        while (!outcome.result.empty() && outcome.result.back() == '\n') outcome.result.pop_back();
      }
      ++finished;
      // The finished job now counts as 1, and its own fraction goes with the erased entry. Three
      // finished jobs and running ones at 0.25 and 0.5 give 3.75.
      finishedFraction += 1;
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (onProgress) {
      double done = finishedFraction;
      for (const Running& run : running) done += run.fraction;
      onProgress(done, finished);
    }
  }
  // Ordered like `jobs`, whatever order the workers finished in.
  return outcomes;
}
