#pragma once
// The list of every asset artgen writes, each as an independent job.
#include <functional>
#include <string>
#include <vector>

namespace artgen {

struct Job {
    std::string name;
    std::function<bool()> run;
};

std::vector<Job> allJobs(const std::string& assetsDir);

}  // namespace artgen
