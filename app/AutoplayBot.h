#pragma once
// A bot that plays the game through what a player and the screens can do: its finger sweeps the
// wall being cleaned row by row from the bottom up (and scratches the level-unlock ticket), it
// collects idle earnings when offered, takes every level-up (never doubled) and buys the cheapest
// affordable upgrade after each wall; a bot that watches videos doubles level-ups and idle earnings and
// takes the free upgrades. Each frame it performs its screen operations and gives the pointer for the
// frame to come; the window and headless runs and the simulator share it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/BotSkill.h"
#include "game/cleaning/CleanableSurface.h"
#include "game/meta/AppController.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Prng.h"
#include "platform/core/Scene.h"

class AutoplayBot {
 public:
  // Rows overlap so that no strip of dirt stays between them.
  static constexpr float rowOverlap = 0.8f;

  using Report = std::function<void(const std::string&)>;

  // report (when set) receives one line per level reached and per idle payment.
  AutoplayBot(Engine::Scene& scene, AppController& app, Report report, BotSkill skill = {}, uint64_t seed = 20251223);
  AutoplayBot(const AutoplayBot&) = delete;
  AutoplayBot& operator=(const AutoplayBot&) = delete;

  Engine::PointerSample NextPointer(float deltaSeconds);

  // The record as the bot sees it: level, section, currency, upgrade levels, stickers found.
  std::string StateText();
  std::string SummaryText();

  int wallsCleaned = 0;
  int upgradesBought = 0;
  int levelsReached = 0;
  int64_t idlePaid = 0;
  BotEarnings earnings;

 private:
  // A tap on the privacy question's answer while it is open: pressed one frame, released the next.
  std::optional<Engine::PointerSample> AnswerPrivacyQuestion();
  void CollectIdle();
  void BuyCheapestUpgrade();
  void TakeLevelUp();
  void FinishTicket();
  void ApplyLevelUp();
  // Presses the fake video's finish button once it shows; whether a video is still on screen.
  bool WatchVideo();
  Engine::PointerSample Sweep(CleanableSurface& surface, float deltaSeconds);
  // Where the brush heads next on the surface, in world units.
  Engine::Vec2 NextTarget(const CleanableSurface& surface);
  Engine::PointerSample Lifted() const { return {false, lastScreen_}; }
  void Say(const std::string& line) const {
    if (report_) report_(line);
  }

  Engine::Scene& scene_;
  AppController& app_;
  Report report_;
  BotSkill skill_;
  Engine::Prng random_;
  enum class Paying { Walls, Levels, Idle } paying_ = Paying::Walls;
  bool videoPlaying_ = false;
  // The level-up waits for its doubling video.
  bool levelUpDoubling_ = false;
  bool rowMissed_ = false;
  std::vector<Engine::ScopedSubscription> subscriptions_;
  int wallsToPay_ = 0;
  bool ticketCleaned_ = false;
  bool answerPressed_ = false;
  std::shared_ptr<const SurfaceDef> ticketSurface_;

  // The sweep of one surface: the brush's place, the row being swept and its direction.
  int sweptSurfaceId_ = 0;
  bool pressed_ = false;
  Engine::Vec2 brush_;
  int row_ = 0;
  bool rowsDone_ = false;
  std::optional<Engine::Vec2> mopTarget_;
  Engine::Vec2 lastScreen_;
};
