#pragma once
// Turns bursts of writes into single changes. An editor may write a file in two steps, a tool may
// save it a hundred times in a second: a file is handed on once nothing touched it for `quiet`,
// or, under a steady stream of writes, once it has waited `longest`.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class ChangeSettler {
 public:
  using Clock = std::chrono::steady_clock;

  static constexpr Clock::duration DefaultQuiet = std::chrono::milliseconds(150);
  static constexpr Clock::duration DefaultLongest = std::chrono::seconds(1);

  explicit ChangeSettler(Clock::duration quiet = DefaultQuiet, Clock::duration longest = DefaultLongest)
      : quiet_(quiet), longest_(longest) {}

  void Touch(const std::string& path, Clock::time_point now);
  // The files settled by now, in the order they were first touched; they are forgotten here.
  std::vector<std::string> TakeSettled(Clock::time_point now);
  // When the next file settles; none while nothing is pending.
  std::optional<Clock::time_point> NextDue() const;

 private:
  struct Pending {
    std::string path;
    Clock::time_point first;
    Clock::time_point last;
  };

  Clock::time_point Due(const Pending& pending) const;

  Clock::duration quiet_;
  Clock::duration longest_;
  // A few files at a time: a list beats a map.
  std::vector<Pending> pending_;
};

}  // namespace Engine
