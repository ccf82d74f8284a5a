#pragma once
// A bot that plays the game as a player does, through the pointer and the interface's buttons: its
// finger sweeps the wall being cleaned row by row from the bottom up (and scratches the level-unlock
// ticket), it taps collect on the idle and level-up popups, the level-up button once the level is
// done, and after each wall the cheapest affordable upgrade in the upgrades panel; a bot that watches
// videos taps the double buttons, the free upgrades and the video's finish button. Each frame it
// gives the pointer for the frame to come; the window and headless runs and the simulator share it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/BotSkill.h"
#include "game/cleaning/CleanableSurface.h"
#include "game/meta/AppController.h"
#include "game/screens/UICoreGame.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Prng.h"
#include "platform/core/Scene.h"

class UIConsentDialog;
class UIToggleMenu;
namespace Kesta::Toolkit::Ads {
class UIFakeVideoAd;
}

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

  // The record as the player sees it: level and upgrade levels from 1, walls cleaned in the level,
  // currency, stickers found.
  std::string StateText();
  std::string SummaryText();

  int wallsCleaned = 0;
  int upgradesBought = 0;
  int levelsReached = 0;
  int64_t idlePaid = 0;
  BotEarnings earnings;
  int videosWatched = 0;

 private:
  // What the bot looks for on screen, found again only when the scene's shape changed.
  struct Finds {
    uint64_t shape = 0;
    bool valid = false;
    UICoreGame* hud = nullptr;
    const UIConsentDialog* consent = nullptr;
    const Kesta::Toolkit::Ads::UIFakeVideoAd* video = nullptr;
    const Engine::GameObject* upgradesTab = nullptr;
    const UIToggleMenu* upgradesPanel = nullptr;
  };
  const Finds& Find();

  Engine::PointerSample Decide(float deltaSeconds);
  // A tap on the privacy question's answer while it is open.
  std::optional<Engine::PointerSample> AnswerPrivacyQuestion();
  // A press on the middle of an object shown on the interface; its release comes the next frame.
  std::optional<Engine::PointerSample> Tap(const Engine::GameObject* target);
  static const Engine::GameObject* FirstChild(const Engine::GameObject& object);
  // Counts and reports each level the game reaches.
  void NoteLevel();
  bool VideoShowing();
  // The stand-in video's finish button, once it shows.
  std::optional<Engine::PointerSample> WatchVideo();
  static std::vector<const UIRewardsPopup*> Popups(const UICoreGame& hud);
  static bool PopupShowing(const UICoreGame& hud);
  // Collect (or double, for a bot that watches videos) on the popup that offers it.
  std::optional<Engine::PointerSample> TakeReward(const UICoreGame& hud);
  // Whether a press at the object's centre lands on it, not on something shown over it.
  bool Reachable(const Engine::GameObject& target) const;
  // After each wall: open the upgrades panel, press the cheapest affordable button, close it.
  std::optional<Engine::PointerSample> BuyCheapestUpgrade(const UICoreGame& hud);
  const UIUpgradeButton* CheapestButton(const UICoreGame& hud) const;
  Engine::PointerSample Sweep(CleanableSurface& surface, float deltaSeconds);
  // Where the brush heads next on the surface, in world units.
  Engine::Vec2 NextTarget(const CleanableSurface& surface);
  Engine::PointerSample Lifted() const { return {false, lastScreen_}; }
  void Say(const std::string& line) const {
    if (report_) report_(line);
  }

  Engine::Scene& scene_;
  AppController& app_;
  Finds finds_;
  Report report_;
  BotSkill skill_;
  Engine::Prng random_;
  enum class Paying { Walls, Levels, Idle } paying_ = Paying::Walls;
  bool rowMissed_ = false;
  std::optional<Engine::Vec2> tapRelease_;
  // A tap waiting for the finger to come up from the wall first.
  std::optional<Engine::Vec2> tapPress_;
  bool fingerDown_ = false;
  enum class BuyStep { None, Choosing, Closing } buyStep_ = BuyStep::None;
  int buyWaitFrames_ = 0;
  int lastLevel_ = 0;
  std::vector<Engine::ScopedSubscription> subscriptions_;
  int wallsToPay_ = 0;

  // The sweep of one surface: the brush's place, the row being swept and its direction.
  int sweptSurfaceId_ = 0;
  bool pressed_ = false;
  Engine::Vec2 brush_;
  int row_ = 0;
  bool rowsDone_ = false;
  std::optional<Engine::Vec2> mopTarget_;
  Engine::Vec2 lastScreen_;
};
