#pragma once
// Google Benchmark's console report, keeping each run's real time per iteration by name so that a
// program can print ours against its baseline after the runs.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.iterations > 0) nanoseconds[run.benchmark_name()] = run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // Nanoseconds per iteration; 0 for a benchmark that did not run.
  double Of(const std::string& name) const {
    const auto found = nanoseconds.find(name);
    return found == nanoseconds.end() ? 0 : found->second;
  }
  std::map<std::string, double> nanoseconds;
};
