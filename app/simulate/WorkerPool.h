#pragma once
// Runs jobs in child processes, at most `workers` at a time, so each job has what is still
// process-wide (the log's sinks, the seeding of clock draws) to itself and the jobs spread over the
// machine's cores; each player's services are its own runtime's.
// A job reports progress (a fraction of its work) and ends with one result text.
#include <functional>
#include <string>
#include <vector>

struct WorkerJob {
  // Runs in the child; report(fraction) may be called as often as wished; returns the result.
  std::function<std::string(const std::function<void(double)>& report)> run;
};

struct WorkerOutcome {
  bool ok = false;
  std::string result;  // the job's result, or what went wrong with its process
};

// onProgress (when set) receives the summed fraction of all jobs after each report.
std::vector<WorkerOutcome> RunInWorkers(const std::vector<WorkerJob>& jobs, int workers,
                                        const std::function<void(double done, int finished)>& onProgress);
