#pragma once
// A bot that plays the game through what a player and the screens can do: its finger sweeps the
// wall being cleaned row by row from the bottom up (and scratches the level-unlock ticket), it
// collects idle earnings when offered, takes every level-up (never doubled) and buys the cheapest
// affordable upgrade after each wall. Each frame it performs its screen operations and gives the pointer
// for the frame to come; the window and headless runs share it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/cleaning/CleanableSurface.h"
#include "game/meta/AppController.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Prng.h"
#include "platform/core/Scene.h"

class AutoplayBot {
 public:
  // World units per second of game time: a brisk swipe.
  static constexpr float fingerSpeed = 14.0f;
  // Rows overlap so that no strip of dirt stays between them.
  static constexpr float rowOverlap = 0.8f;

  using Report = std::function<void(const std::string&)>;

  // report (when set) receives one line per level reached and per idle payment.
  AutoplayBot(Engine::Scene& scene, AppController& app, Report report);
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

 private:
  // A tap on the privacy question's answer while it is open: pressed one frame, released the next.
  std::optional<Engine::PointerSample> AnswerPrivacyQuestion();
  void CollectIdle();
  void BuyCheapestUpgrade();
  void TakeLevelUp();
  void FinishTicket();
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
  Engine::Prng random_{20251223};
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
