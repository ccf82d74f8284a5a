#pragma once
// Google Benchmark's console report, keeping each run's real and CPU time per iteration by name so
// that a program can print ours against its baseline after the runs.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.iterations == 0) continue;
      const double iterations = static_cast<double>(run.iterations);
      nanoseconds[run.benchmark_name()] = run.real_accumulated_time * 1e9 / iterations;
      cpuNanoseconds[run.benchmark_name()] = run.cpu_accumulated_time * 1e9 / iterations;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // Nanoseconds per iteration; 0 for a benchmark that did not run.
  double Of(const std::string& name) const { return Find(nanoseconds, name); }
  // The same in the thread's CPU time: on a shared machine, what the work took without the waits.
  double CpuOf(const std::string& name) const { return Find(cpuNanoseconds, name); }
  std::map<std::string, double> nanoseconds;
  std::map<std::string, double> cpuNanoseconds;

 private:
  static double Find(const std::map<std::string, double>& times, const std::string& name) {
    const auto found = times.find(name);
    return found == times.end() ? 0 : found->second;
  }
};
