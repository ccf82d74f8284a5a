/*
 * Keeps one entry per path with the times of its first and last touch, from which Due works out
 * when it settles. Callers pass the time in; no clock is read here.
 */
#include "platform/core/ChangeSettler.h"

#include <algorithm>

namespace Engine {

void ChangeSettler::Touch(const std::string& path, Clock::time_point now) {
  const auto found = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.path == path; });
  if (found == pending_.end()) {
    pending_.push_back({path, now, now});
  } else {
    // Only the last touch moves; the first stays, or a steady stream of writes would postpone the
    // file forever.
    found->last = now;
  }
}

ChangeSettler::Clock::time_point ChangeSettler::Due(const Pending& pending) const {
  // With the defaults, touches at 0 and 950 ms fall due at 1000 ms, not 1100.
  return std::min(pending.last + quiet_, pending.first + longest_);
}

std::vector<std::string> ChangeSettler::TakeSettled(Clock::time_point now) {
  std::vector<std::string> settled;
  std::erase_if(pending_, [&](Pending& pending) {
    if (Due(pending) > now) return false;
    settled.push_back(std::move(pending.path));
    return true;
  });
  return settled;
}

std::optional<ChangeSettler::Clock::time_point> ChangeSettler::NextDue() const {
  std::optional<Clock::time_point> next;
  for (const Pending& pending : pending_) {
    if (!next || Due(pending) < *next) next = Due(pending);
  }
  return next;
}

}  // namespace Engine
