/*
 * Converts a PlayerTimeline to JSON and back. The timeline is an object with named keys, while its
 * samples are plain arrays whose positions carry the meaning, which spares repeating the names for
 * each minute. Reading uses at and get, which throw on a missing key, a short array or a wrong
 * type, so no half-read timeline is returned.
 */
#include "app/simulate/PlayerTimeline.h"

using Json = nlohmann::json;

namespace {

// The order here is the format: SampleFromJson reads the same eleven positions, so a change has to
// be made in both.
Json SampleJson(const TimelineSample& s) {
  return Json::array({s.playSeconds, s.level, s.cities, s.currency, s.earned.walls, s.earned.stickers, s.earned.levels,
                      s.earned.idle, s.earned.doubles, s.upgrades, s.stickersFound});
}

TimelineSample SampleFromJson(const Json& j) {
  TimelineSample s;
  s.playSeconds = j.at(0).get<double>();
  s.level = j.at(1).get<int>();
  s.cities = j.at(2).get<int>();
  s.currency = j.at(3).get<int64_t>();
  // The braces fill by position, so walls, stickers, levels, idle and doubles must keep this order
  // in BotEarnings.
  s.earned = {j.at(4).get<int64_t>(), j.at(5).get<int64_t>(), j.at(6).get<int64_t>(), j.at(7).get<int64_t>(),
              j.at(8).get<int64_t>()};
  // The six levels are one nested array in slot 9, which leaves stickersFound at 10.
  s.upgrades = j.at(9).get<std::array<int, 6>>();
  s.stickersFound = j.at(10).get<int>();
  return s;
}

}  // namespace

Json ToJson(const PlayerTimeline& t) {
  Json samples = Json::array();
  for (const TimelineSample& sample : t.samples) samples.push_back(SampleJson(sample));
  return {{"profile", t.profile},           {"variant", t.variant},         {"player", t.player},
          {"playSeconds", t.playSeconds},   {"albumSize", t.albumSize},     {"wallsCleaned", t.wallsCleaned},
          {"levelTimes", t.levelTimes},     {"cityTimes", t.cityTimes},     {"upgradeTimes", t.upgradeTimes},
          {"albumCompleteTime", t.albumCompleteTime}, {"samples", samples}, {"stalled", t.stalled},
          {"stallLevel", t.stallLevel},     {"stallReason", t.stallReason}, {"unplayable", t.unplayable}};
}

PlayerTimeline TimelineFromJson(const Json& j) {
  PlayerTimeline t;
  t.profile = j.at("profile").get<std::string>();
  t.variant = j.at("variant").get<std::string>();
  t.player = j.at("player").get<int>();
  t.playSeconds = j.at("playSeconds").get<double>();
  t.albumSize = j.at("albumSize").get<int>();
  t.wallsCleaned = j.at("wallsCleaned").get<int>();
  t.levelTimes = j.at("levelTimes").get<std::vector<double>>();
  // A pair is stored as an array of two, city then seconds, and the list keeps the order in which
  // cities were reached.
  t.cityTimes = j.at("cityTimes").get<std::vector<std::pair<std::string, double>>>();
  t.upgradeTimes = j.at("upgradeTimes").get<std::vector<double>>();
  t.albumCompleteTime = j.at("albumCompleteTime").get<double>();
  for (const Json& sample : j.at("samples")) t.samples.push_back(SampleFromJson(sample));
  t.stalled = j.at("stalled").get<bool>();
  t.stallLevel = j.at("stallLevel").get<int>();
  t.stallReason = j.at("stallReason").get<std::string>();
  t.unplayable = j.at("unplayable").get<bool>();
  return t;
}
