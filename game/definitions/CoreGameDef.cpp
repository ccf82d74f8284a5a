/*
 * Answers level questions from the authored tables and checks those tables before play. Section
 * counts, rewards, stat values and prices share one path: GetLevel returns the authored entry, or
 * hands the last entry and the distance past it to a generator that extends it. Stat lookups first
 * find their table through allStats by its Type. BringIntoRange has to run before Validate,
 * because it lowers an uncapped cleaner count that Validate would otherwise refuse.
 */
#include "game/definitions/CoreGameDef.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Text.h"
#include "platform/core/Wrapping.h"

void CoreGameDef::OnEnable() {
  // Assigning the whole list, rather than appending, lets this run again without doubling the
  // entries.
  allStats = {&handCleanSizeLevels,  &autoCleanSizeLevels,  &autoCleanSpeedLevels,
              &autoCleanCountLevels, &sectionRewardsLevels, &idleLevels};
}

LevelDef CoreGameDef::GetGlobalLevel(int level) const {
  // With three authored levels, indexes 0 to 2, level 4 is extended with delta 4 - 3 + 1 = 2.
  return GetLevel(levels, level, [this](const LevelDef& last, int delta) { return GetPostGlobalLevel(last, delta); });
}

SavedDataTU CoreGameDef::GetLevelReward(int level) const {
  return GetLevel(rewardLevels, level,
                  [this](const SavedDataTU& last, int delta) { return GetPostRewardLevel(last, delta); });
}

LevelDef CoreGameDef::GetPostGlobalLevel(const LevelDef& lastLevel, int deltaLevel) const {
  LevelDef next;
  // Only the section count is carried on; newSurfaces stays empty, so extended levels unlock
  // nothing. A last count of 5 with an increment of 2 gives 11 at delta 3.
  next.sectionCount = Engine::WrappingAdd(lastLevel.sectionCount, Engine::WrappingMul(deltaLevel, postLevelSectionInc));
  return next;
}

SavedDataTU CoreGameDef::GetPostRewardLevel(const SavedDataTU& lastLevel, int deltaLevel) const {
  const int64_t increment = Engine::WrappingMul(deltaLevel, postRewardInc);
  // The reward keeps the last entry's type and only its amount grows: 100 with an increment of 25
  // becomes 150 two levels past the table.
  return SavedDataTU(lastLevel.type, Engine::WrappingAdd(lastLevel.count, increment));
}

const UpgradableLevelsBase* CoreGameDef::GetLevelsDef(const SavedDataTUType& type) const {
  for (const UpgradableLevelsBase* table : allStats) {
    if (table->Type == type) return table;
  }
  return nullptr;
}

std::shared_ptr<const UpgradableBase> CoreGameDef::GetLevel(const SavedDataTUType& type, int level) const {
  // The cast of a null table is null as well, so an unknown type and a table of another class both
  // end in the null result below.
  const auto* table = dynamic_cast<const UpgradableLevels<UpgradableFloat>*>(GetLevelsDef(type));
  return table ? GetPostStatLevel(*table, level) : nullptr;
}

SavedDataTU CoreGameDef::GetLevelCost(const SavedDataTUType& type, int level) const {
  SavedDataTU cost(SavedDataTUType::CURRENCY, 0);
  // The stat's maxLevel is not consulted, so a price comes back even at the cap; callers must
  // check the cap themselves.
  if (const UpgradableLevelsBase* table = GetLevelsDef(type)) cost.count = GetPostCostLevel(*table, level);
  return cost;
}

int32_t CoreGameDef::GetPostCostLevel(const UpgradableLevelsBase& table, int level) {
  // The distance is measured from the end of costs, whose length may differ from that of levels.
  // Costs of 10 and 20 with postCostInc 5 give 20 + 2 * 5 = 30 at level 3.
  return GetLevel(table.costs, level,
                  [&table](int32_t last, int delta) { return table.GetPostLevelCost(last, delta); });
}

std::vector<std::shared_ptr<const SurfaceDef>> CoreGameDef::GetAllSurfacesUpToLevel(int level) const {
  std::vector<std::shared_ptr<const SurfaceDef>> surfaces;
  // Levels past the table add no surface, so only authored levels are walked.
  const int last = std::min(level, static_cast<int>(levels.size()) - 1);
  // A negative level or an empty table, where last is -1, skips the loop and yields an empty list.
  for (int l = 0; l <= last; ++l) {
    const LevelDef& def = levels[static_cast<size_t>(l)];
    // Level order is kept and repeats are not removed: a surface listed at two levels appears
    // twice.
    surfaces.insert(surfaces.end(), def.newSurfaces.begin(), def.newSurfaces.end());
  }
  return surfaces;
}

std::vector<std::shared_ptr<const SurfaceDef>> CoreGameDef::GetNewSurfaces(int levelBefore, int levelAfter) const {
  const std::vector<std::shared_ptr<const SurfaceDef>> before = GetAllSurfacesUpToLevel(levelBefore);
  std::vector<std::shared_ptr<const SurfaceDef>> fresh;
  for (const std::shared_ptr<const SurfaceDef>& surface : GetAllSurfacesUpToLevel(levelAfter)) {
    // Surfaces are compared by pointer, not by content. Searching fresh as well drops a surface
    // that several of the later levels list.
    const bool known = std::find(before.begin(), before.end(), surface) != before.end() ||
                       std::find(fresh.begin(), fresh.end(), surface) != fresh.end();
    if (!known) fresh.push_back(surface);
  }
  return fresh;
}

int CoreGameDef::GetRarityWeigth(Rarity r) const {
  for (const RarityElem& entry : rarity) {
    // The first matching entry decides; a rarity absent from the pool weighs 0.
    if (entry.element == r) return entry.weight;
  }
  return 0;
}

namespace {

// The cleaner count at a level, as the crew truncates it.
double CountAt(const UpgradableSimpleFloat& table, int32_t level) {
  // Going through GetLevel and GetPostLevel applies the same single-precision rounding as the stat
  // lookup. The result stays a double, so a huge count can be compared without overflowing an
  // integer.
  return std::trunc(CoreGameDef::GetLevel(table.levels, level, [&table](const UpgradableFloat& last, int delta) {
                      return table.GetPostLevel(last, delta);
                    }).value);
}

}  // namespace

void CoreGameDef::BringIntoRange(Engine::AssetValidation& check) {
  UpgradableSimpleFloat& count = autoCleanCountLevels;
  // The empty test must come first, since the code below reads levels.back(). Writing the growth
  // test as a negation also turns away a NaN postDelta, and a positive one keeps the division
  // below valid.
  if (count.levels.empty() || !(count.postDelta > 0) || CountAt(count, count.HighestLevel()) <= mostAutoCleaners) {
    return;
  }
  // The count grows from the last authored level on; an authored count too high is refused instead.
  const int32_t lastAuthored = static_cast<int32_t>(count.levels.size()) - 1;
  if (CountAt(count, lastAuthored) > mostAutoCleaners) return;
  // Room is how many steps fit under the limit. With ten authored levels ending at 4 and a
  // postDelta of 0.5, it is 28 / 0.5 = 56, so the cap is level 9 + 56 = 65, where the count is
  // exactly 32. Level 66 would still truncate to 32 but add no cleaner.
  const double room = (mostAutoCleaners - static_cast<double>(count.levels.back().value)) / count.postDelta;
  // The minimum is taken in double before the cast, because a tiny postDelta can make room far
  // larger than an int32_t holds.
  auto highest = static_cast<int32_t>(std::min<double>(lastAuthored + std::floor(room), count.HighestLevel()));
  // Single precision may round a step over the limit.
  while (highest > lastAuthored && CountAt(count, highest) > mostAutoCleaners) --highest;
  // A single authored level of 30 with a postDelta of 5 lands here: room is 0.4, highest is 0, and
  // storing 0 would lift the limit instead of setting it. Validate then refuses the table.
  if (highest < 1) return;  // no level 0 cap exists ("0 or less: no limit")
  // The report must be built before maxLevel is overwritten, as both the old cap and the count at
  // the old highest level are read from it.
  check.Adjusted("autoCleanCountLevels.maxLevel",
                 (count.maxLevel > 0 ? "level " + std::to_string(count.maxLevel) + " would build "
                                     : std::string("no cap would build up to ")) +
                     Engine::ToText(CountAt(count, count.HighestLevel())) + " auto cleaners; capped at level " +
                     std::to_string(highest) + " (" + Engine::ToText(CountAt(count, highest)) + " cleaners)");
  count.maxLevel = highest;
}

void CoreGameDef::Validate(Engine::AssetValidation& check) const {
  constexpr const char* notEmpty = "must hold at least one entry";
  check.Require(!levels.empty(), "levels", notEmpty);
  // The empty case passes here because the check above already reports it, and the short circuit
  // keeps levels[0] from being read.
  check.Require(levels.empty() || !levels[0].newSurfaces.empty(), "levels[0].newSurfaces",
                "must unlock at least one surface");
  check.Require(!rewardLevels.empty(), "rewardLevels", notEmpty);
  check.Require(!rarity.empty(), "rarity", notEmpty);
  check.Require(!stickersCount.empty(), "stickersCount", notEmpty);
  check.Require(!useDebug || !debugSurfaces.empty(), "debugSurfaces", "must hold a surface when useDebug is set");
  // Out of range, these soft-lock the game, trivialise it, or pay and charge backwards.
  constexpr const char* notNegative = "must not be negative";
  // A NaN fails these comparisons and is refused too.
  check.Require(fullCleanPercent > 0 && fullCleanPercent <= 1, "fullCleanPercent", "must be above 0 and at most 1");
  for (size_t i = 0; i < levels.size(); ++i) {
    check.Require(levels[i].sectionCount > 0, "levels[" + std::to_string(i) + "].sectionCount", "must be above 0");
  }
  check.Require(postLevelSectionInc >= 0, "postLevelSectionInc", notNegative);
  for (size_t i = 0; i < rewardLevels.size(); ++i) {
    check.Require(rewardLevels[i].count >= 0, "rewardLevels[" + std::to_string(i) + "].count", notNegative);
  }
  check.Require(postRewardInc >= 0, "postRewardInc", notNegative);
  check.Require(minIdleDurationSeconds >= 0, "minIdleDurationSeconds", notNegative);
  check.Require(maxIdleDurationSeconds >= 0, "maxIdleDurationSeconds", notNegative);
  check.Require(freeUpgradeMinDelay >= 0, "freeUpgradeMinDelay", notNegative);
  for (size_t i = 0; i < rarity.size(); ++i) {
    check.Require(IsKnownRarity(rarity[i].element), "rarity[" + std::to_string(i) + "].element", UnknownRarityProblem);
  }
  struct Stat {
    const char* field;
    const UpgradableSimpleFloat& table;
    const SavedDataTUType& type;
  };
  const Stat stats[] = {
      {"handCleanSizeLevels", handCleanSizeLevels, SavedDataTUType::HAND_CLEAN_SIZE_LEVEL},
      {"autoCleanSizeLevels", autoCleanSizeLevels, SavedDataTUType::AUTO_CLEAN_SIZE_LEVEL},
      {"autoCleanSpeedLevels", autoCleanSpeedLevels, SavedDataTUType::AUTO_CLEAN_SPEED_LEVEL},
      {"autoCleanCountLevels", autoCleanCountLevels, SavedDataTUType::AUTO_CLEAN_COUNT_LEVEL},
      {"sectionRewardsLevels", sectionRewardsLevels, SavedDataTUType::SECTION_REWARDS_LEVEL},
      {"idleLevels", idleLevels, SavedDataTUType::IDLE_LEVEL},
  };
  for (const Stat& stat : stats) {
    const std::string field(stat.field);
    check.Require(!stat.table.costs.empty(), field + ".costs", notEmpty);
    check.Require(!stat.table.levels.empty(), field + ".levels", notEmpty);
    // GetLevelsDef finds tables by Type alone and stops at the first match, so a wrong type would
    // hide this stat or answer for another one.
    check.Require(stat.table.Type == stat.type, field + ".Type", "must be the " + stat.type.ToString() + " type");
    for (size_t i = 0; i < stat.table.costs.size(); ++i) {
      check.Require(stat.table.costs[i] >= 0, field + ".costs[" + std::to_string(i) + "]", notNegative);
    }
    check.Require(stat.table.postCostInc >= 0, field + ".postCostInc", notNegative);
  }
  const UpgradableSimpleFloat& count = autoCleanCountLevels;
  // Only levels that play can reach are judged: with five entries and a maxLevel of 2, entries 0
  // to 2 are checked. An empty table gives -1 and no pass.
  const int32_t reachable = std::min<int32_t>(static_cast<int32_t>(count.levels.size()) - 1, count.HighestLevel());
  for (int32_t i = 0; i <= reachable; ++i) {
    check.Require(CountAt(count, i) <= mostAutoCleaners, "autoCleanCountLevels.levels[" + std::to_string(i) + "].value",
                  "must be at most " + std::to_string(mostAutoCleaners) + " auto cleaners");
  }
  // Past the table the count moves in one direction by postDelta, so checking the highest level,
  // together with the authored entries above, covers the levels between them.
  check.Require(CountAt(count, count.HighestLevel()) <= mostAutoCleaners, "autoCleanCountLevels.maxLevel",
                "must stop the count at " + std::to_string(mostAutoCleaners) + " auto cleaners at most");
}
