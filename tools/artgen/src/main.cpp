// artgen <assets-dir>: regenerates every picture and sound of the game from
// fixed seeds. Jobs are independent, so they run on all cores while the
// output stays byte-identical.
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "jobs.h"
#include "text.h"

// Exit codes: 2 for a wrong argument count, 1 when the font can't be loaded or a job failed, 0
// otherwise.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen <assets-dir>\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path root = argv[1];
    // Creates missing parents too and accepts folders that already exist; the file streams the
    // jobs open would not create them.
    fs::create_directories(root / "pictures");
    fs::create_directories(root / "sounds");
    fs::create_directories(root / "videos");
    fs::create_directories(root / "web");
    try {
        artgen::loadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    const std::vector<artgen::Job> jobs = artgen::allJobs(root.string());
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex logMutex;
    auto worker = [&] {
        // The atomic increment gives each index to one worker, so a slow job holds up no other
        // thread while jobs remain.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            bool ok = false;
            try {
                ok = jobs[i].run();
            } catch (const std::exception& e) {
                // This lock ends with the catch block; the mutex isn't recursive, so holding it
                // until the next lock would hang.
                std::lock_guard lock(logMutex);
                std::fprintf(stderr, "artgen: %s: %s\n", jobs[i].name.c_str(), e.what());
            }
            std::lock_guard lock(logMutex);
            std::printf("%s %s\n", ok ? "wrote" : "FAILED", jobs[i].name.c_str());
            if (!ok) failed = true;
        }
    };
    std::vector<std::thread> threads;
    // hardware_concurrency may return 0, hence the minimum of one thread.
    unsigned count = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
    return failed ? 1 : 0;
}
