/*
 * Works out the pointer for each coming frame so that the game is played through its own input,
 * and keeps count of what that earns. NextPointer asks Decide, which goes down a fixed list:
 * finish a tap under way, answer the privacy question, deal with video and popups, buy an upgrade,
 * level up, and only then sweep the wall. Taps and the sweep share one finger, so each tap lifts
 * it from the wall first, and the release follows a frame after the press. Event listeners set up
 * in the constructor sort the income by paying_, which Decide and TakeReward set beforehand.
 */
#include "app/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "app/ScreenLayout.h"
#include "game/meta/IdleController.h"
#include "game/screens/UIToggleMenu.h"
#include "game/screens/UICoreGame.h"
#include "game/services/UIConsentDialog.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Text.h"
#include "platform/core/ui/EventSystem.h"
#include "platform/core/ui/RectTransform.h"
#include "toolkit/ads/UIFakeVideoAd.h"

namespace {

// One decimal is kept: 12.34 gives "12.3 s".
std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", seconds);
  return text;
}

}  // namespace

// The listeners capture this, which is why their subscriptions are kept in the bot and the bot
// cannot be copied.
AutoplayBot::AutoplayBot(Engine::Scene& scene, AppController& app, Report report, BotSkill skill, uint64_t seed)
    : scene_(scene), app_(app), report_(std::move(report)), skill_(skill), random_(seed) {
  subscriptions_.emplace_back(app_.onGainCurrency.AddListener([this](int64_t amount, Engine::Transform* from) {
    // A payment that comes from a place in the scene is booked as a sticker, whatever paying_
    // says.
    if (from) {
      earnings.stickers += amount;
      return;
    }
    if (paying_ == Paying::Walls) {
      earnings.walls += amount;
      return;
    }
    const bool doubled = paying_ == Paying::Levels ? app_.PendingLevelUp && app_.PendingLevelUp->doubled
                                                   : app_.idleController && app_.idleController->doubled;
    // A doubled payment arrives as one sum, so half of it is the extra: 200 books 100 as doubles
    // and 100 under its source. An odd 5 splits into 2 and 3, so nothing is lost. idlePaid still
    // takes the whole sum.
    const int64_t extra = doubled ? amount / 2 : 0;
    earnings.doubles += extra;
    (paying_ == Paying::Levels ? earnings.levels : earnings.idle) += amount - extra;
    if (paying_ == Paying::Idle) {
      idlePaid += amount;
      Say("autoplay: idle earnings " + std::to_string(amount) + " paid at " + Seconds(scene_.time().time));
    }
  }));
  subscriptions_.emplace_back(app_.onUpgradeStat.AddListener([this](const SavedDataTUType&) { ++upgradesBought; }));
  // Starts at the level of the loaded record, so levels reached before this run are not counted.
  lastLevel_ = app_.GetPlayerLevel();
  if (!app_.coreGame) return;
  // wallsCleaned is the total for the summary; wallsToPay_ is what lets BuyCheapestUpgrade begin,
  // and it is cleared there.
  subscriptions_.emplace_back(app_.coreGame->onSectionCleaned.AddListener([this] {
    ++wallsCleaned;
    ++wallsToPay_;
  }));
}

// Searching the scene each frame is avoided by keeping the raw pointers until shapeChanges moves
// on. They must not be held past that, so callers ask Find again instead of storing them.
const AutoplayBot::Finds& AutoplayBot::Find() {
  if (finds_.valid && finds_.shape == scene_.shapeChanges()) return finds_;
  // Cleared first, so without a heads-up display the tab and the panel stay null and buying is
  // skipped.
  finds_ = {};
  finds_.hud = scene_.FindObjectOfType<UICoreGame>();
  finds_.consent = scene_.FindObjectOfType<UIConsentDialog>();
  finds_.video = scene_.FindObjectOfType<Kesta::Toolkit::Ads::UIFakeVideoAd>();
  if (finds_.hud) {
    Engine::GameObject& screen = finds_.hud->gameObject();
    finds_.upgradesTab = ScreenLayout::Find(screen, "Bottom/Upgrades");
    const Engine::GameObject* panel = ScreenLayout::Find(screen, "UpgradesPanel");
    finds_.upgradesPanel = panel ? panel->GetComponent<UIToggleMenu>() : nullptr;
  }
  // Taken after the finds: looking does not change the shape.
  finds_.shape = scene_.shapeChanges();
  finds_.valid = true;
  return finds_;
}

// Gives no sample when the target is null, hidden or without a RectTransform, and the caller then
// tries something else. With the finger on the wall a tap takes three frames: up where it was,
// down on the centre, up again. With the finger already up it takes the last two.
std::optional<Engine::PointerSample> AutoplayBot::Tap(const Engine::GameObject* target) {
  if (!target || !target->activeInHierarchy()) return std::nullopt;
  const auto* rect = target->GetComponent<Engine::RectTransform>();
  if (!rect) return std::nullopt;
  const Engine::Rect area = rect->ScreenRect();
  const Engine::Vec2 centre{area.x + area.width / 2, area.y + area.height / 2};
  // The finger leaves the wall; the sweep goes on from where it was.
  pressed_ = false;
  if (fingerDown_) {
    // A tap is a press of its own: the finger comes up first.
    tapPress_ = centre;
    return Engine::PointerSample{false, lastScreen_};
  }
  lastScreen_ = centre;
  // Decide lets go at this same point on the next frame, before looking at anything else, so the
  // press and the release fall on the same spot.
  tapRelease_ = centre;
  return Engine::PointerSample{true, centre};
}

// fingerDown_ is set here alone, from the sample really handed out, so that in the next Decide it
// tells the state of the frame before.
Engine::PointerSample AutoplayBot::NextPointer(float deltaSeconds) {
  const Engine::PointerSample sample = Decide(deltaSeconds);
  fingerDown_ = sample.pressed;
  return sample;
}

Engine::PointerSample AutoplayBot::Decide(float deltaSeconds) {
  // A tap once begun is finished before any new choice; otherwise a popup opening in between could
  // leave the press without its release.
  if (tapRelease_) {
    const Engine::PointerSample release{false, *tapRelease_};
    tapRelease_.reset();
    return release;
  }
  if (tapPress_ && !fingerDown_) {
    lastScreen_ = *tapPress_;
    tapRelease_ = tapPress_;
    tapPress_.reset();
    return Engine::PointerSample{true, lastScreen_};
  }
  // Asked before the core game is looked at, so the question is answered even while there is no
  // wall or definition yet.
  if (std::optional<Engine::PointerSample> tap = AnswerPrivacyQuestion()) return *tap;
  CoreController* core = app_.coreGame.Get();
  if (!core || !core->def) return Lifted();
  NoteLevel();
  UICoreGame* hud = Find().hud;
  if (!hud) return Lifted();
  if (auto tap = WatchVideo()) return *tap;
  // The video is up but its button cannot be tapped yet: wait with the finger up, as nothing below
  // it should be touched.
  if (VideoShowing()) return Lifted();
  if (auto tap = TakeReward(*hud)) return *tap;
  if (PopupShowing(*hud)) {
    // A ticket being scratched is the one popup that waits for the finger on the scene.
    if (!core->IsTransition()) return Lifted();
    CleanController* dispatcher = core->cleanController.Get();
    if (!dispatcher || dispatcher->toClean.empty() || !dispatcher->toClean.front()) return Lifted();
    return Sweep(*dispatcher->toClean.front(), deltaSeconds);
  }
  // No popup is open from here on, so payments without a source transform count as wall income
  // until TakeReward says otherwise.
  paying_ = Paying::Walls;
  if (auto tap = BuyCheapestUpgrade(*hud)) return *tap;
  // As the heads-up display does, the level-up waits for the camera to settle on the wall.
  if (app_.CanLevelUp() && !core->inTransition) {
    // The tap goes to the first child of the animator's object; with no child, or a hidden one,
    // the bot waits with the finger up.
    if (auto tap = Tap(hud->levelUpAnimator ? FirstChild(hud->levelUpAnimator->gameObject()) : nullptr)) return *tap;
    return Lifted();
  }
  if (core->inTransition || !core->currentSurface) return Lifted();
  return Sweep(*core->currentSurface, deltaSeconds);
}

const Engine::GameObject* AutoplayBot::FirstChild(const Engine::GameObject& object) {
  return object.children().empty() ? nullptr : object.children().front().get();
}

void AutoplayBot::NoteLevel() {
  const int level = app_.GetPlayerLevel();
  if (level <= lastLevel_) return;
  lastLevel_ = level;
  ++levelsReached;
  Say("autoplay: " + StateText() + " at " + Seconds(scene_.time().time));
}

std::optional<Engine::PointerSample> AutoplayBot::AnswerPrivacyQuestion() {
  const UIConsentDialog* dialog = Find().consent;
  if (!dialog || !dialog->declineButton) return std::nullopt;
  std::optional<Engine::PointerSample> tap = Tap(&dialog->declineButton->gameObject());
  if (tap && tap->pressed) Say("autoplay: answers the privacy question (no thanks)");
  return tap;
}

bool AutoplayBot::VideoShowing() { return Find().video != nullptr; }

std::optional<Engine::PointerSample> AutoplayBot::WatchVideo() {
  const auto* video = Find().video;
  if (!video || !video->finishButton) return std::nullopt;
  std::optional<Engine::PointerSample> tap = Tap(video->finishButton.Get());
  if (tap && tap->pressed) ++videosWatched;
  return tap;
}

// Also true for a popup that is hiding or already collected, which TakeReward passes over. The bot
// therefore waits until it is gone before going back to the wall.
bool AutoplayBot::PopupShowing(const UICoreGame& hud) {
  for (const UIRewardsPopup* popup : Popups(hud)) {
    if (popup && popup->gameObject().activeSelf()) return true;
  }
  return false;
}

// Entries may be null, which both callers check. The order is the one in which TakeReward tries
// them.
std::vector<const UIRewardsPopup*> AutoplayBot::Popups(const UICoreGame& hud) {
  return {hud.rewardsPopup.Get(), hud.levelUpPopup.Get(), hud.levelUpPopupTicket.Get()};
}

bool AutoplayBot::Reachable(const Engine::GameObject& target) const {
  const auto* rect = target.GetComponent<Engine::RectTransform>();
  if (!rect) return false;
  const Engine::Rect area = rect->ScreenRect();
  const auto hits = Engine::EventSystem::RaycastAll(scene_, {area.x + area.width / 2, area.y + area.height / 2});
  // Only the front hit counts. Its parents are climbed because the hit may be a label or picture
  // inside the button: that still lands on the target, while a hit on another popup never reaches
  // it.
  for (const Engine::GameObject* hit = hits.empty() ? nullptr : hits.front().gameObject; hit; hit = hit->parent()) {
    if (hit == &target) return true;
  }
  return false;
}

std::optional<Engine::PointerSample> AutoplayBot::TakeReward(const UICoreGame& hud) {
  for (const UIRewardsPopup* popup : Popups(hud)) {
    if (!popup || !popup->gameObject().activeSelf() || popup->IsHiding() || popup->collected) continue;
    // Idle earnings may come in under a level-up still open: the one in front is taken first.
    if (!popup->collectBtn || !Reachable(*popup->collectBtn)) continue;
    // Set before the tap, because the payment comes later and the listener in the constructor
    // files it by this value.
    paying_ = popup == hud.rewardsPopup.Get() ? Paying::Idle : Paying::Levels;
    const bool doubled = paying_ == Paying::Levels ? app_.PendingLevelUp && app_.PendingLevelUp->doubled
                                                   : app_.idleController && app_.idleController->doubled;
    // An earning already doubled is not doubled again, and when the double button cannot be tapped
    // the bot falls back to collecting.
    if (skill_.watchesVideos && !doubled && popup->doubleBtn) {
      if (auto tap = Tap(popup->doubleBtn.Get())) return tap;
    }
    return Tap(popup->collectBtn.Get());
  }
  return std::nullopt;
}

const UIUpgradeButton* AutoplayBot::CheapestButton(const UICoreGame& hud) const {
  const UIUpgradeButton* cheapest = nullptr;
  int64_t cheapestCost = std::numeric_limits<int64_t>::max();
  for (const auto& button : hud.upgrades) {
    if (!button || !app_.CurrentLevelsHandler) continue;
    const BaseLevelHandler* handler = app_.CurrentLevelsHandler->GetLevel(button->type);
    if (!handler || (button->animator && button->animator->GetBool("locked"))) continue;
    const bool free = app_.IsUpgradeFree(handler->type);
    // A free offer costs a video: only a bot that watches them takes it, before anything paid.
    if (free && skill_.watchesVideos) return button.Get();
    // A bot that does not watch videos passes over the free offer altogether and looks only at
    // what it can pay for.
    if (free || !app_.CanUpgrade(*handler, false)) continue;
    const int64_t cost = app_.GetLevelCost(*handler).count;
    // Strictly less, so the first button wins a tie: costs of 50, 30 and 30 give the second.
    if (cost < cheapestCost) {
      cheapestCost = cost;
      cheapest = button.Get();
    }
  }
  return cheapest;
}

// A small state machine run over several frames: None opens the panel, Choosing presses a button,
// Closing shuts the panel. An empty result lets Decide go on to the level-up and the sweep; a
// lifted finger holds them back while the panel settles.
std::optional<Engine::PointerSample> AutoplayBot::BuyCheapestUpgrade(const UICoreGame& hud) {
  const Engine::GameObject* tab = Find().upgradesTab;
  const UIToggleMenu* panel = Find().upgradesPanel;
  if (!panel || !tab) return std::nullopt;
  switch (buyStep_) {
    case BuyStep::None:
      if (wallsToPay_ <= 0) return std::nullopt;
      // Cleared as a whole, so several walls cleaned since the last visit still give one purchase.
      wallsToPay_ = 0;
      buyStep_ = BuyStep::Choosing;
      buyWaitFrames_ = 0;
      if (!panel->open) return Tap(tab);
      // A panel already open needs no tap on the tab, which would close it, so choosing starts in
      // the same frame.
      [[fallthrough]];
    case BuyStep::Choosing: {
      const UIUpgradeButton* cheapest = CheapestButton(hud);
      if (!cheapest || !cheapest->button) {
        buyStep_ = BuyStep::None;
        return panel->open ? Tap(tab) : std::nullopt;
      }
      // The panel shows its buttons from its next frame on.
      if (auto tap = Tap(&cheapest->button->gameObject())) {
        buyStep_ = BuyStep::Closing;
        return tap;
      }
      // The button may stay out of reach; after 30 frames of waiting the next failed try gives up
      // and closes the panel, so the bot cannot hang here.
      if (++buyWaitFrames_ > 30) buyStep_ = BuyStep::Closing;
      return Lifted();
    }
    case BuyStep::Closing:
      buyStep_ = BuyStep::None;
      return panel->open ? Tap(tab) : std::nullopt;
  }
  return std::nullopt;
}

// Gives the end of the current stroke and moves on to the next once brush_ has arrived, so it
// changes the sweep's state. Rows come first, then the leftover dirt.
Engine::Vec2 AutoplayBot::NextTarget(const CleanableSurface& surface) {
  const CoreController& core = *app_.coreGame;
  const HandCleaner* hand = core.currentHandCleaner.Get();
  const int brushWidth = std::max(hand ? hand->Width() : 1, 1);
  const int brushHeight = std::max(hand ? hand->Height() : 1, 1);
  // Rows are closer together than the brush is high: a height of 50 gives a step of 40, and a wall
  // 512 high then needs (512 + 39) / 40 = 13 rows. The lower bound of 1 keeps the division valid
  // for tiny brushes.
  const int step = std::max(1, static_cast<int>(static_cast<float>(brushHeight) * rowOverlap));
  const int rows = std::max(1, (surface.Height() + step - 1) / step);
  if (!rowsDone_) {
    // Bottom row first: up the side where the last row ended, then across.
    const int row = row_ / 2;
    // The clamp keeps the top row on the wall when its centre would lie above the last pixel.
    const int y = std::clamp(brushHeight / 2 + row * step, 0, surface.Height() - 1);
    const bool startsLeft = row % 2 == 0;
    const bool atEnd = row_ % 2 == 1;
    const int left = brushWidth / 4;
    const int right = surface.Width() - 1 - brushWidth / 4;
    const Engine::Vec2 point = surface.PixelToWorldPos(startsLeft != atEnd ? left : right, y);
    if (std::abs(brush_.x - point.x) < 1e-3f && std::abs(brush_.y - point.y) < 1e-3f) {
      if (++row_ >= 2 * rows) rowsDone_ = true;
      // A stroke across the wall may miss; going up the side never does.
      rowMissed_ = row_ % 2 == 1 && skill_.missRate > 0 && random_.NextDouble() < static_cast<double>(skill_.missRate);
      // The point just reached would give a step of length zero. Each call raises row_, so this
      // ends at the latest when the rows are done.
      return NextTarget(surface);
    }
    return point;
  }
  // Then the dirt the rows missed, one spot at a time.
  if (!mopTarget_ || (std::abs(brush_.x - mopTarget_->x) < 1e-3f && std::abs(brush_.y - mopTarget_->y) < 1e-3f)) {
    int x = 0, y = 0;
    // With no dirty pixel found the brush stays where it is.
    if (!surface.GetFirstNonEmptyPixelRandom(random_, x, y)) return brush_;
    mopTarget_ = surface.PixelToWorldPos(x, y);
  }
  return *mopTarget_;
}

// Moves brush_ by one frame's travel and gives the finger's place for it. The finger and the brush
// lie hand->delta apart, so delta is taken off before going to the screen.
Engine::PointerSample AutoplayBot::Sweep(CleanableSurface& surface, float deltaSeconds) {
  const CoreController& core = *app_.coreGame;
  const HandCleaner* hand = core.currentHandCleaner.Get();
  const Engine::Camera* camera = core.camera.Get();
  if (!hand || !camera) return Lifted();
  if (surface.GetInstanceID() != sweptSurfaceId_) {
    // A new wall: lift the finger, then put it down at the bottom-left corner.
    sweptSurfaceId_ = surface.GetInstanceID();
    row_ = 0;
    rowsDone_ = false;
    rowMissed_ = false;
    mopTarget_.reset();
    const int brushHeight = std::max(hand->Height(), 1);
    // The same point as leg 0 in NextTarget, so the first stroke starts straight across the bottom
    // row.
    brush_ = surface.PixelToWorldPos(std::max(hand->Width() / 4, 0), std::min(brushHeight / 2, surface.Height() - 1));
    pressed_ = false;
    return Lifted();
  }
  // A press the interface took (it began on a closing panel) cleans nothing: lift and go down again.
  if (pressed_ && scene_.input().PressTakenByInterface()) {
    pressed_ = false;
    return Lifted();
  }
  // A press that begins on a button belongs to the button: the finger goes down on open wall only.
  const Engine::Vec3 at{brush_.x - hand->delta.x, brush_.y - hand->delta.y, 0};
  // Tested where the finger would be before this frame's move.
  const bool overInterface = !Engine::EventSystem::RaycastAll(scene_, camera->WorldToScreenPoint(at).XY()).empty();
  // With the finger up over open wall the brush stays put for one frame, so the press lands
  // exactly there. Under a button it travels on lifted until it is clear.
  if (pressed_ || overInterface) {
    const Engine::Vec2 target = NextTarget(surface);
    const Engine::Vec2 way{target.x - brush_.x, target.y - brush_.y};
    const float length = std::sqrt(way.x * way.x + way.y * way.y);
    const float reach = skill_.fingerSpeed * deltaSeconds;
    // A target within reach is taken exactly, which also avoids dividing by a zero length.
    // Otherwise, with a way of (3, 4) and a reach of 1, the brush moves by (0.6, 0.8).
    brush_ = length <= reach ? target : Engine::Vec2{brush_.x + way.x / length * reach, brush_.y + way.y / length * reach};
  }
  const Engine::Vec3 finger{brush_.x - hand->delta.x, brush_.y - hand->delta.y, 0};
  lastScreen_ = camera->WorldToScreenPoint(finger).XY();
  if (!pressed_ && overInterface) return Lifted();
  pressed_ = true;
  // On a missed row the finger is up although pressed_ stays true, so the stroke still runs to its
  // end without cleaning. Mopping up afterwards always presses.
  return {!(rowMissed_ && !rowsDone_), lastScreen_};
}

// app_.savedDataController must be set before this is called.
std::string AutoplayBot::StateText() {
  SavedData& record = app_.savedDataController->SavedData();
  // Levels as the screens show them, counted from 1.
  std::string text = "level " + std::to_string(app_.GetPlayerLevel() + 1) + ", section " +
                     std::to_string(record.inventory.GetCount(SavedDataTUType::CURRENT_SECTION_IDX)) + ", currency " +
                     std::to_string(app_.GetCurrencies()) + ", stickers found " +
                     std::to_string(record.foundStickers.size()) + ", upgrades";
  // No handlers when the game definition could not be loaded (already logged).
  if (!app_.CurrentLevelsHandler) return text + " none";
  for (const std::unique_ptr<BaseLevelHandler>& handler : app_.CurrentLevelsHandler->levelsHandlers) {
    text += Engine::Format(" {0}={1}", handler->type.ToString(), record.inventory.GetCount(handler->type) + 1);
  }
  return text;
}

// The totals overlap: the doubled part of an idle payment is in both the idle earnings and the
// doubled earnings.
std::string AutoplayBot::SummaryText() {
  return "autoplay: after " + Seconds(scene_.time().time) + " of game time: " + StateText() + "; walls cleaned " +
         std::to_string(wallsCleaned) + ", levels reached " + std::to_string(levelsReached) + ", upgrades bought " +
         std::to_string(upgradesBought) + ", idle earnings paid " + std::to_string(idlePaid) + ", videos watched " +
         std::to_string(videosWatched) + ", doubled earnings " + std::to_string(earnings.doubles);
}
