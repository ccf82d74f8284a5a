#pragma once
// Time spent on the frame's thread in the areas a whole-run profile splits frames into. Off
// unless a profiler turns it on, so the game pays one flag test per scope.
#include <array>
#include <chrono>
#include <cstdint>

namespace Engine {

enum class ProfileArea { Mask, Pictures, Saving, Drawing };

class FrameProfile {
 public:
  static constexpr int AreaCount = 4;
  using Nanoseconds = std::array<int64_t, AreaCount>;

  static void Enable(bool on) { enabled_ = on; }
  static bool Enabled() { return enabled_; }
  static void Add(ProfileArea area, int64_t nanoseconds) { spent_[static_cast<int>(area)] += nanoseconds; }
  // What each area spent since the last take.
  static Nanoseconds Take() {
    const Nanoseconds taken = spent_;
    spent_ = {};
    return taken;
  }

 private:
  static inline bool enabled_ = false;
  static inline Nanoseconds spent_{};
};

// Adds the time from its construction to its end to one area, when profiling.
class ProfileScope {
 public:
  explicit ProfileScope(ProfileArea area) : area_(area), enabled_(FrameProfile::Enabled()) {
    if (enabled_) start_ = std::chrono::steady_clock::now();
  }
  ~ProfileScope() {
    if (!enabled_) return;
    const auto spent = std::chrono::steady_clock::now() - start_;
    FrameProfile::Add(area_, std::chrono::duration_cast<std::chrono::nanoseconds>(spent).count());
  }
  ProfileScope(const ProfileScope&) = delete;
  ProfileScope& operator=(const ProfileScope&) = delete;

 private:
  ProfileArea area_;
  bool enabled_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace Engine
