#pragma once
// The idle-earnings values in force, rebuilt by the app controller when they may have changed.
struct IdleConf {
  // Seconds.
  double minIdleDurationSeconds = 0;
  // Seconds; longer absences are paid as this long.
  double maxIdleDurationSeconds = 0;
  float rewardsPerMinute = 0;
};
