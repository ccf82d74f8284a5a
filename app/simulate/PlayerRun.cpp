/*
 * Runs one bot-driven game from its first frame to the end of its play time or a stall, and hands
 * back the timeline. RunPlayer installs the log sink, seed and runtime services, builds the scene,
 * then loops over sessions and breaks. After a frame it passes the play time to the Recorder,
 * which compares the app's and bot's running totals with those it saw last and notes the moment of
 * a change. A stall flag in the timeline ends both loops. Begin has to follow the first frame, and
 * End comes last.
 */
#include "app/simulate/PlayerRun.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <set>

#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "platform/backends/desktop/ThreadedFileWriter.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Analytics.h"
#include "platform/core/Log.h"
#include "platform/core/Prng.h"
#include "platform/core/Runtime.h"
#include "platform/core/UtcClock.h"

namespace {

// Design events go nowhere: the simulator counts for itself.
class NoAnalytics final : public Engine::Analytics {
 public:
  void Initialize() override {}
  void DesignEvent(const std::string&) override {}
  void DesignEvent(const std::string&, float) override {}
};

// Summarize labels sample m as minute m, so this spacing has to stay at one minute for its rows to
// be right.
constexpr double SampleSeconds = 60;
// 2026-01-01 00:00 UTC: every run starts on the same day.
constexpr int64_t StartTicks = Engine::UtcClock::UnixEpochTicks + int64_t{1767225600} * Engine::UtcClock::TicksPerSecond;

// Surfaces that share a background prefab count as one city; a surface without one goes by its own
// name.
std::string CityOf(const SurfaceDef& surface) {
  return surface.bgPrefab ? surface.bgPrefab->name : surface.GetName();
}

// Counts distinct sticker ids over all levels, so a sticker placed on two surfaces adds one.
// AfterFrame compares the result with the number of found stickers, and a repeat counted twice
// would put completion out of reach.
int AlbumSize(const CoreGameDef& def) {
  std::set<std::string> ids;
  for (const LevelDef& level : def.levels) {
    for (const auto& surface : level.newSurfaces) {
      if (!surface) continue;
      for (const auto& sticker : surface->stickers) {
        if (sticker) ids.insert(sticker->ID());
      }
    }
  }
  return static_cast<int>(ids.size());
}

// Keeps references to the limits, app and bot, which must outlive it; the labels from the settings
// are copied. Its times are play seconds, so a break brings no stall closer.
class Recorder {
 public:
  Recorder(const PlayerRunSettings& settings, const StallLimits& limits, AppController& app, AutoplayBot& bot)
      : limits_(limits), app_(app), bot_(bot) {
    timeline.profile = settings.profile.name;
    timeline.variant = settings.variant;
    timeline.player = settings.player;
    // Level 0 is reached at time 0, which makes the index in levelTimes equal to the player level.
    timeline.levelTimes.push_back(0);
  }

  // Once the first frame has installed the definition.
  void Begin() {
    const CoreController* core = app_.coreGame.Get();
    if (!core || !core->def || !app_.CurrentLevelsHandler) {
      Stall(0, "the game definition could not be loaded" + (firstError.empty() ? std::string() : ": " + firstError));
      // The stalled flag set by Stall keeps RunPlayer's loop from starting, so AfterFrame never
      // meets the null pointers tested above.
      timeline.unplayable = true;
      return;
    }
    timeline.albumSize = AlbumSize(*core->def);
    // Cities open from the start get time 0, ahead of those a later level brings.
    for (const auto& surface : core->def->GetAllSurfacesUpToLevel(app_.GetPlayerLevel())) NoteCity(*surface, 0);
    Sample(0);
  }

  void AfterFrame(double now) {
    // A stalled timeline is frozen here, so a later call cannot overwrite the first reason.
    if (timeline.stalled) return;
    timeline.playSeconds = now;
    const int level = app_.GetPlayerLevel();
    if (level != static_cast<int>(timeline.levelTimes.size()) - 1) {
      while (static_cast<int>(timeline.levelTimes.size()) <= level) timeline.levelTimes.push_back(now);
      lastLevel_ = now;
      for (const auto& surface : app_.coreGame->def->GetAllSurfacesUpToLevel(level)) NoteCity(*surface, now);
    }
    if (bot_.wallsCleaned != walls_) {
      walls_ = bot_.wallsCleaned;
      lastWall_ = now;
    }
    if (bot_.upgradesBought != upgrades_) {
      // Two purchases within one frame give two entries with the same time, so the length of
      // upgradeTimes keeps up with the bot's count.
      for (; upgrades_ < bot_.upgradesBought; ++upgrades_) timeline.upgradeTimes.push_back(now);
      lastPurchase_ = now;
    }
    const int found = static_cast<int>(app_.savedDataController->SavedData().foundStickers.size());
    // The negative start value lets the first completion stand, and the size test keeps an empty
    // album from being complete at once.
    if (timeline.albumCompleteTime < 0 && timeline.albumSize > 0 && found >= timeline.albumSize) {
      timeline.albumCompleteTime = now;
    }
    if (now >= nextSample_) Sample(now);
    CheckStall(now);
  }

  void End(double now) {
    timeline.playSeconds = now;
    timeline.wallsCleaned = bot_.wallsCleaned;
    if (timeline.samples.empty() || timeline.samples.back().playSeconds < now) Sample(now);
  }

  PlayerTimeline timeline;
  std::string firstError;

 private:
  void NoteCity(const SurfaceDef& surface, double now) {
    const std::string city = CityOf(surface);
    // AfterFrame passes all surfaces up to the new level again at a level-up; the failed insert
    // drops known cities, so the first time is kept.
    if (!cities_.insert(city).second) return;
    timeline.cityTimes.emplace_back(city, now);
  }

  void Sample(double now) {
    // Nothing to read from a game whose definition was refused.
    if (!app_.CurrentLevelsHandler) return;
    TimelineSample sample;
    sample.playSeconds = now;
    sample.level = app_.GetPlayerLevel();
    sample.cities = static_cast<int>(cities_.size());
    sample.currency = app_.GetCurrencies();
    sample.earned = bot_.earnings;
    const auto& handlers = app_.CurrentLevelsHandler->levelsHandlers;
    // Slot i belongs to the handler at position i. The second bound stops at the array's six slots
    // should the definition have more handlers.
    for (size_t i = 0; i < handlers.size() && i < sample.upgrades.size(); ++i) {
      sample.upgrades[i] = static_cast<int>(app_.savedDataController->SavedData().inventory.GetCount(handlers[i]->type));
    }
    sample.stickersFound = static_cast<int>(app_.savedDataController->SavedData().foundStickers.size());
    timeline.samples.push_back(sample);
    // Counted from the moment of this sample. The one taken by Begin at 0 puts the next at the
    // first frame at or past 60 seconds.
    nextSample_ = now + SampleSeconds;
  }

  // The tests run from the most basic kind of progress to the least, and the first that fails
  // names the reason. Limits are strict: with 600 seconds allowed, a gap of exactly 600 still
  // passes.
  void CheckStall(double now) {
    const int level = app_.GetPlayerLevel();
    if (now - lastWall_ > limits_.noWallSeconds) {
      Stall(level, "no wall cleaned in " + Minutes(limits_.noWallSeconds) +
                       " of play (is there a surface for this level, and a brush that cleans it?)");
    } else if (now - lastLevel_ > limits_.noLevelSeconds) {
      Stall(level, "no level-up in " + Minutes(limits_.noLevelSeconds) + " of play: the level needs " +
                       std::to_string(app_.coreGame->CurrentLevel().sectionCount) + " walls");
    } else if (now - lastPurchase_ > limits_.noPurchaseSeconds && HasUpgradeLeft()) {
      Stall(level, "nothing bought in " + Minutes(limits_.noPurchaseSeconds) + " of play: the cheapest upgrade costs " +
                       std::to_string(CheapestCost()) + ", the player has " + std::to_string(app_.GetCurrencies()));
    }
  }

  // A maxLevel of 0 or less means no cap. A handler type without a table in the definition counts
  // as unable to rise.
  bool CanRise(const BaseLevelHandler& handler) const {
    const UpgradableLevelsBase* table = app_.coreGame->def->GetLevelsDef(handler.type);
    return table && (table->maxLevel <= 0 || handler.levelIdx < table->maxLevel);
  }

  bool HasUpgradeLeft() const {
    for (const auto& handler : app_.CurrentLevelsHandler->levelsHandlers) {
      if (CanRise(*handler)) return true;
    }
    return false;
  }

  // Of the upgrades still for sale: a stat at its cap has a price but cannot be bought.
  int64_t CheapestCost() const {
    int64_t cheapest = std::numeric_limits<int64_t>::max();
    for (const auto& handler : app_.CurrentLevelsHandler->levelsHandlers) {
      if (CanRise(*handler)) cheapest = std::min(cheapest, app_.GetLevelCost(*handler).count);
    }
    return cheapest;
  }

  void Stall(int level, std::string reason) {
    timeline.stalled = true;
    timeline.stallLevel = level;
    timeline.stallReason = std::move(reason);
  }

  // Cuts off part minutes: 630 seconds reads "10 minutes".
  static std::string Minutes(double seconds) { return std::to_string(static_cast<int>(seconds / 60)) + " minutes"; }

  const StallLimits& limits_;
  AppController& app_;
  AutoplayBot& bot_;
  std::set<std::string> cities_;
  int walls_ = 0;
  int upgrades_ = 0;
  // The three times start at 0, so the first wait is measured from the start of play.
  double lastWall_ = 0;
  double lastLevel_ = 0;
  double lastPurchase_ = 0;
  double nextSample_ = 0;
};

}  // namespace

PlayerTimeline RunPlayer(const PlayerRunSettings& settings, const StallLimits& limits,
                         const std::function<void(double)>& progress) {
  Engine::Log::SetConsoleEnabled(false);
  std::string firstError;
  // Added before the runtime and scene exist, so that errors logged while the definition loads are
  // caught. The first message is kept, as later ones may be mere consequences.
  const int sink = Engine::Log::AddSink(
      [&firstError](const Engine::LogEntry& entry) {
        if (firstError.empty()) firstError = entry.message;
      },
      Engine::LogLevel::Error);
  Engine::Prng::SeedClockDraws(settings.seed);
  Engine::Runtime runtime;
  runtime.SetDataFolder(settings.dataDir);
  // The player's saves leave its frames' thread, as in the game.
  runtime.SetFileWriter(std::make_shared<Engine::ThreadedFileWriter>());
  auto clock = std::make_shared<Engine::ManualUtcClock>(StartTicks);
  runtime.SetUtcClock(clock);
  runtime.SetAnalytics(std::make_shared<NoAnalytics>());

  Engine::Scene scene(runtime);
  AppController& app = GameScene::Assemble(scene, settings.definitionFile);
  Engine::HeadlessRunner runner(scene);
  const float dt = settings.frameSeconds;
  // Installs the definition that Begin reads. Its time is not added to now, so play starts at 0
  // after it.
  runner.Frame(dt);
  // The xor gives the bot a seed other than the one passed to SeedClockDraws, while the same
  // settings still give the same pair.
  AutoplayBot bot(scene, app, nullptr, settings.profile.skill, settings.seed ^ 0x5EEDull);
  Recorder recorder(settings, limits, app, bot);
  recorder.firstError = firstError;
  recorder.Begin();

  const double total = settings.playHours * 3600;
  // At least one frame long: with a session of 0 minutes the inner loop would never run, now would
  // stand still and the outer loop would not end.
  const double session = std::max(settings.profile.sessionMinutes * 60, static_cast<double>(dt));
  double now = 0;
  int frame = 0;
  while (now < total && !recorder.timeline.stalled) {
    const double sessionEnd = std::min(now + session, total);
    while (now < sessionEnd && !recorder.timeline.stalled) {
      // The bot picks its pointer before the frame runs; the clock and now move on afterwards, so
      // the recorder stamps changes with the frame's end time.
      runner.Frame(dt, bot.NextPointer(dt));
      clock->AddSeconds(dt);
      now += dt;
      recorder.AfterFrame(now);
      // At 30 frames per second this reports about every 137 seconds of play.
      if (progress && ++frame % 4096 == 0) progress(now);
    }
    // No break follows the last session: 4 hours in sessions of 15 minutes make 16 sessions and 15
    // breaks.
    if (now >= total) break;
    // Closed for the break, then back: the game offers what it earned meanwhile.
    scene.SetApplicationPaused(true);
    // The clock has to jump between pause and resume for the game to see the time as spent away.
    // now stays put, so breaks use up none of playHours.
    clock->AddSeconds(settings.profile.breakMinutes * 60);
    scene.SetApplicationPaused(false);
  }
  recorder.End(now);
  if (progress) progress(now);
  // The sink writes to the local firstError by reference, so it has to go before this function
  // returns.
  Engine::Log::RemoveSink(sink);
  return recorder.timeline;
}
