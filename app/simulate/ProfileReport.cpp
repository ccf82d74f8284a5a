/*
 * Condenses the timelines of several players into one ProfileReport and prints it as two CSV
 * tables and a short text. Summarize averages the samples minute by minute, gathers level and city
 * times into milestones, and collects purchase gaps, album times and stalls. Averaged levels,
 * cities, upgrades and stickers are held as hundredths in the integer fields of TimelineSample,
 * and the printing methods divide them by 100 again; currency and earnings stay whole.
 */
#include "app/simulate/ProfileReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

// Takes its own copy because it sorts. An even count gives the mean of the middle two: 3, 9, 5, 1
// sorts to 1, 3, 5, 9 and yields 4.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Times come in as seconds and leave as minutes. The figures cover just the players who got there,
// so reached has to be read along with them.
Milestone MakeMilestone(const std::string& name, const std::vector<double>& seconds) {
  Milestone m;
  m.name = name;
  m.reached = static_cast<int>(seconds.size());
  if (seconds.empty()) return m;
  m.medianMinutes = Median(seconds) / 60;
  m.minMinutes = *std::min_element(seconds.begin(), seconds.end()) / 60;
  m.maxMinutes = *std::max_element(seconds.begin(), seconds.end()) / 60;
  return m;
}

std::string Fixed(double value, int decimals = 2) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Counts the wait before the first upgrade and the one after the last as gaps too. Upgrades at
// 600, 900 and 2400 seconds in a full hour leave gaps of 600, 300, 1500 and 1200, so the result is
// 1500. Without upgrades it is the whole hour, or the play time if shorter.
double LongestGapInFirstHour(const PlayerTimeline& player) {
  const double hour = std::min(3600.0, player.playSeconds);
  double last = 0, longest = 0;
  for (const double t : player.upgradeTimes) {
    if (t > hour) break;
    longest = std::max(longest, t - last);
    last = t;
  }
  return std::max(longest, hour - last);
}

}  // namespace

ProfileReport Summarize(const std::string& variant, const std::string& profile,
                        const std::vector<PlayerTimeline>& players) {
  ProfileReport report;
  report.variant = variant;
  report.profile = profile;
  report.players = static_cast<int>(players.size());
  size_t minutes = 0;
  // The longest run sets the number of rows; shorter ones are extended below with their last
  // sample.
  for (const PlayerTimeline& p : players) minutes = std::max(minutes, p.samples.size());
  for (size_t m = 0; m < minutes; ++m) {
    TimelineSample mean;
    mean.playSeconds = static_cast<double>(m) * 60;
    double level = 0, cities = 0, currency = 0, found = 0;
    double earned[5] = {}, upgrades[6] = {};
    for (const PlayerTimeline& p : players) {
      if (p.samples.empty()) continue;
      // A player that stopped early (stalled) stays where it stopped.
      const TimelineSample& s = p.samples[std::min(m, p.samples.size() - 1)];
      level += s.level;
      cities += s.cities;
      currency += static_cast<double>(s.currency);
      found += s.stickersFound;
      const int64_t parts[5] = {s.earned.walls, s.earned.stickers, s.earned.levels, s.earned.idle, s.earned.doubles};
      for (int k = 0; k < 5; ++k) earned[k] += static_cast<double>(parts[k]);
      for (int k = 0; k < 6; ++k) upgrades[k] += s.upgrades[static_cast<size_t>(k)];
    }
    const double n = std::max<double>(1, static_cast<double>(players.size()));
    // Levels 3, 4 and 4 average 3.667, are stored as 367 and printed as 3.67; a plain integer
    // would lose the fraction.
    mean.level = static_cast<int>(std::lround(level / n * 100));  // hundredths, for the CSV
    mean.cities = static_cast<int>(std::lround(cities / n * 100));
    mean.currency = std::llround(currency / n);
    mean.earned = {std::llround(earned[0] / n), std::llround(earned[1] / n), std::llround(earned[2] / n),
                   std::llround(earned[3] / n), std::llround(earned[4] / n)};
    for (int k = 0; k < 6; ++k) mean.upgrades[static_cast<size_t>(k)] = static_cast<int>(std::lround(upgrades[k] / n * 100));
    mean.stickersFound = static_cast<int>(std::lround(found / n * 100));
    report.meanByMinute.push_back(mean);
  }
  // Keyed by number, so level 10 comes after level 9, which sorting by name would not give.
  std::map<size_t, std::vector<double>> levelTimes;
  // The map sorts cities by name; this list keeps the order in which they first turn up across the
  // players, which SummaryText needs to measure from one city to the next.
  std::vector<std::string> cityOrder;
  std::map<std::string, std::vector<double>> cityTimes;
  std::vector<double> gaps, albumHours;
  for (const PlayerTimeline& p : players) {
    report.meanAlbumSize += p.albumSize / std::max<double>(1, static_cast<double>(players.size()));
    // Starts at 1 because level 0 is the starting point, at time 0 for all players.
    for (size_t l = 1; l < p.levelTimes.size(); ++l) levelTimes[l].push_back(p.levelTimes[l]);
    for (const auto& [city, t] : p.cityTimes) {
      if (!cityTimes.count(city)) cityOrder.push_back(city);
      cityTimes[city].push_back(t);
    }
    gaps.push_back(LongestGapInFirstHour(p) / 60);
    if (p.albumCompleteTime >= 0) albumHours.push_back(p.albumCompleteTime / 3600);
    if (p.stalled) {
      report.stalls.push_back("player " + std::to_string(p.player) + " stalled at level " + std::to_string(p.stallLevel) +
                              " after " + Fixed(p.playSeconds / 60, 1) + " min: " + p.stallReason);
    }
  }
  for (const auto& [level, times] : levelTimes) report.levels.push_back(MakeMilestone("level " + std::to_string(level), times));
  for (const std::string& city : cityOrder) report.cities.push_back(MakeMilestone("city " + city, cityTimes[city]));
  report.medianLongestPurchaseGap = Median(gaps);
  // max_element on an empty list gives the end iterator, which must not be read, hence the test.
  report.worstPurchaseGap = gaps.empty() ? 0 : *std::max_element(gaps.begin(), gaps.end());
  // Needs more than half of the players: 3 of 5 pass, 2 of 4 do not. Otherwise the field keeps its
  // initial value, and SummaryText takes a negative one as not complete. The median covers the
  // finishers alone.
  if (albumHours.size() * 2 > players.size()) report.medianAlbumHours = Median(albumHours);
  return report;
}

// The values have to follow the header's column order; the six upgrade columns come straight from
// the array, so their names depend on the definition's order of stats.
std::string ProfileReport::ProgressCsv() const {
  std::string out =
      "minute,level,cities,currency,earned_walls,earned_stickers,earned_levels,earned_idle,earned_doubles,"
      "hand_size_level,auto_size_level,auto_speed_level,auto_count_level,section_rewards_level,idle_level,"
      "stickers_found,album_share\n";
  for (const TimelineSample& s : meanByMinute) {
    out += Fixed(s.playSeconds / 60, 0) + "," + Fixed(s.level / 100.0) + "," + Fixed(s.cities / 100.0) + "," +
           std::to_string(s.currency) + "," + std::to_string(s.earned.walls) + "," + std::to_string(s.earned.stickers) +
           "," + std::to_string(s.earned.levels) + "," + std::to_string(s.earned.idle) + "," +
           std::to_string(s.earned.doubles);
    for (const int u : s.upgrades) out.append(",").append(Fixed(u / 100.0));
    out.append(",").append(Fixed(s.stickersFound / 100.0));
    // The share is found stickers over album size, so 12.5 of 50 prints 0.250; an album size of 0
    // gives 0 instead of a division by zero.
    out.append(",").append(Fixed(meanAlbumSize > 0 ? s.stickersFound / 100.0 / meanAlbumSize : 0, 3)).append("\n");
  }
  return out;
}

std::string ProfileReport::MilestonesCsv() const {
  std::string out = "milestone,players_reached,median_minutes,min_minutes,max_minutes\n";
  // Cities come before levels, both in the order Summarize stored them.
  for (const auto* list : {&cities, &levels}) {
    for (const Milestone& m : *list) {
      out += m.name + "," + std::to_string(m.reached) + "," + Fixed(m.medianMinutes, 1) + "," + Fixed(m.minMinutes, 1) +
             "," + Fixed(m.maxMinutes, 1) + "\n";
    }
  }
  return out;
}

// Entry 0 of cities is the starting one, so the second is reported by its own time and later ones
// by the distance between neighbouring medians. Medians of 0, 20, 50 and 95 minutes give "second
// city after 20.0" and "next cities every 30.0 to 45.0".
std::string ProfileReport::SummaryText() const {
  std::string out = Label() + " (" + std::to_string(players) + " players):\n";
  if (cities.size() > 1) {
    out += "  second city after " + Fixed(cities[1].medianMinutes, 1) + " min (median)";
    double shortest = 1e18, longest = 0;
    for (size_t i = 2; i < cities.size(); ++i) {
      // Medians over fewer players (the others stopped short) may come before the last one.
      if (cities[i].medianMinutes > 240 || cities[i].reached < players) break;
      const double gap = cities[i].medianMinutes - cities[i - 1].medianMinutes;
      shortest = std::min(shortest, gap);
      longest = std::max(longest, gap);
    }
    // longest stays 0 when no third city qualified; the phrase is then left out, and the huge
    // start value of shortest is never printed.
    if (longest > 0) out += "; next cities every " + Fixed(shortest, 1) + " to " + Fixed(longest, 1) + " min in the first 4 h";
    out += "; " + std::to_string(cities.size()) + " cities reached\n";
  } else {
    out += "  no second city reached\n";
  }
  out += "  longest wait between two upgrades in the first hour: " + Fixed(medianLongestPurchaseGap, 1) +
         " min (median), " + Fixed(worstPurchaseGap, 1) + " min (worst player)\n";
  // The last row holds the final state of all players, since those that stopped early were carried
  // forward to it.
  const double found = meanByMinute.empty() ? 0 : meanByMinute.back().stickersFound / 100.0;
  out += "  album: " + Fixed(found, 1) + " of " + Fixed(meanAlbumSize, 0) + " stickers found at the end; " +
         (medianAlbumHours >= 0 ? "complete after " + Fixed(medianAlbumHours, 1) + " h (median)" : std::string("not complete")) +
         "\n";
  for (const std::string& stall : stalls) out += "  STALL: " + stall + "\n";
  return out;
}
