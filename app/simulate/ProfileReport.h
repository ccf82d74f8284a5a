#pragma once
// The players of one profile (and one set of definitions) summed up: mean progress minute by
// minute, the median time to each level and city, the longest wait between two upgrades in the
// first hour, album completion and stalls; written as CSV tables and a short text.
#include <string>
#include <vector>

#include "app/simulate/PlayerTimeline.h"

struct Milestone {
  std::string name;  // "level 3" or "city bg_rome"
  int reached = 0;   // players who got there
  double medianMinutes = 0, minMinutes = 0, maxMinutes = 0;
};

struct ProfileReport {
  std::string variant, profile;
  int players = 0;
  std::vector<TimelineSample> meanByMinute;  // mean of the players' samples, minute by minute
  double meanAlbumSize = 0;
  std::vector<Milestone> levels, cities;
  // Over the players: the longest wait between two upgrades in the first hour, in minutes.
  double medianLongestPurchaseGap = 0, worstPurchaseGap = 0;
  // Median hour of play at which the album was complete; -1 when most players did not complete it.
  double medianAlbumHours = -1;
  std::vector<std::string> stalls;

  std::string Label() const { return variant.empty() ? profile : variant + " " + profile; }
  std::string ProgressCsv() const;
  std::string MilestonesCsv() const;
  std::string SummaryText() const;
};

ProfileReport Summarize(const std::string& variant, const std::string& profile,
                        const std::vector<PlayerTimeline>& players);
