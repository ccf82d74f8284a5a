#include "app/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "game/meta/IdleController.h"
#include "game/services/UIConsentDialog.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/ui/RectTransform.h"
#include "toolkit/ads/UIFakeVideoAd.h"

namespace {

std::string Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", seconds);
  return text;
}

}  // namespace

AutoplayBot::AutoplayBot(Engine::Scene& scene, AppController& app, Report report, BotSkill skill, uint64_t seed)
    : scene_(scene), app_(app), report_(std::move(report)), skill_(skill), random_(seed) {
  subscriptions_.emplace_back(app_.onGainCurrency.AddListener([this](const GainCurrencyEvent& gain) {
    if (gain.from) {
      earnings.stickers += gain.amount;
      return;
    }
    if (paying_ == Paying::Walls) {
      earnings.walls += gain.amount;
      return;
    }
    const bool doubled = paying_ == Paying::Levels ? app_.PendingLevelUp && app_.PendingLevelUp->doubled
                                                   : app_.idleController && app_.idleController->doubled;
    const int64_t extra = doubled ? gain.amount / 2 : 0;
    earnings.doubles += extra;
    (paying_ == Paying::Levels ? earnings.levels : earnings.idle) += gain.amount - extra;
  }));
  if (!app_.coreGame) return;
  subscriptions_.emplace_back(app_.coreGame->onSectionCleaned.AddListener([this] {
    ++wallsCleaned;
    ++wallsToPay_;
  }));
  subscriptions_.emplace_back(app_.coreGame->onTranstionCleaned.AddListener([this] { ticketCleaned_ = true; }));
}

Engine::PointerSample AutoplayBot::NextPointer(float deltaSeconds) {
  if (std::optional<Engine::PointerSample> tap = AnswerPrivacyQuestion()) return *tap;
  CoreController* core = app_.coreGame.Get();
  if (!core || !core->def) return Lifted();
  if (WatchVideo()) return Lifted();
  CollectIdle();
  if (videoPlaying_) return Lifted();
  if (wallsToPay_ > 0) {
    wallsToPay_ = 0;
    BuyCheapestUpgrade();
  }
  if (core->IsTransition()) {
    if (ticketCleaned_) {
      FinishTicket();
      return Lifted();
    }
    CleanController* dispatcher = core->cleanController.Get();
    if (!dispatcher || dispatcher->toClean.empty() || !dispatcher->toClean.front()) return Lifted();
    return Sweep(*dispatcher->toClean.front(), deltaSeconds);
  }
  // As the heads-up display does, the level-up waits for the camera to settle on the wall.
  if (app_.CanLevelUp() && !core->inTransition) {
    TakeLevelUp();
    return Lifted();
  }
  if (core->inTransition || !core->currentSurface) return Lifted();
  return Sweep(*core->currentSurface, deltaSeconds);
}

std::optional<Engine::PointerSample> AutoplayBot::AnswerPrivacyQuestion() {
  const UIConsentDialog* dialog = scene_.FindObjectOfType<UIConsentDialog>();
  const Engine::Button* decline = dialog ? dialog->declineButton.Get() : nullptr;
  const auto* rect = decline ? decline->gameObject().GetComponent<Engine::RectTransform>() : nullptr;
  if (!rect) {
    answerPressed_ = false;
    return std::nullopt;
  }
  const Engine::Rect area = rect->ScreenRect();
  answerPressed_ = !answerPressed_;
  if (answerPressed_) Say("autoplay: answers the privacy question (no thanks)");
  return Engine::PointerSample{answerPressed_, {area.x + area.width / 2, area.y + area.height / 2}};
}

void AutoplayBot::CollectIdle() {
  IdleController* idle = app_.idleController.Get();
  if (!idle || !idle->ShouldGiveIdleRewards()) return;
  // As the heads-up display does: open the offer, then the player collects it, doubled after a video.
  idle->GetPendingIdleRewards();
  auto collect = [this](bool) {
    IdleController* offer = app_.idleController.Get();
    videoPlaying_ = false;
    if (!offer) return;
    const int64_t amount = offer->pendingIdleRewards.count;
    paying_ = Paying::Idle;
    offer->ApplyPendingIdleRewards();
    paying_ = Paying::Walls;
    idlePaid += amount;
    Say("autoplay: idle earnings " + std::to_string(amount) + " paid at " + Seconds(scene_.time().time));
  };
  if (skill_.watchesVideos && app_.CanDoubleIdle()) {
    videoPlaying_ = true;
    app_.DoubleIdleRewards(collect);
    return;
  }
  collect(false);
}

bool AutoplayBot::WatchVideo() {
  if (!videoPlaying_) return false;
  auto* video = scene_.FindObjectOfType<Kesta::Toolkit::Ads::UIFakeVideoAd>();
  if (video && video->finishButton && video->finishButton->activeSelf()) video->Finish();
  return videoPlaying_;
}

void AutoplayBot::BuyCheapestUpgrade() {
  if (skill_.watchesVideos && app_.currentFreeUpgrade) {
    videoPlaying_ = true;
    app_.TryUpgrade(*app_.currentFreeUpgrade, [this](bool upgraded) {
      videoPlaying_ = false;
      upgradesBought += upgraded ? 1 : 0;
    });
    return;
  }
  const BaseLevelHandler* cheapest = nullptr;
  int64_t cheapestCost = std::numeric_limits<int64_t>::max();
  for (const std::unique_ptr<BaseLevelHandler>& handler : app_.CurrentLevelsHandler->levelsHandlers) {
    // A free offer costs a video; the bot only pays.
    if (app_.IsUpgradeFree(handler->type) || !app_.CanUpgrade(*handler, false)) continue;
    const int64_t cost = app_.GetLevelCost(*handler).count;
    if (cost < cheapestCost) {
      cheapestCost = cost;
      cheapest = handler.get();
    }
  }
  if (!cheapest) return;
  app_.TryUpgrade(cheapest->type, [this](bool upgraded) { upgradesBought += upgraded ? 1 : 0; });
}

void AutoplayBot::TakeLevelUp() {
  if (!app_.PendingLevelUp && !app_.InitLevelUp()) return;
  if (skill_.watchesVideos && !levelUpDoubling_ && !app_.PendingLevelUp->doubled && app_.CanDoubleLevel()) {
    levelUpDoubling_ = true;
    videoPlaying_ = true;
    app_.DoubleLevelUp([this](bool) { videoPlaying_ = false; });
    return;
  }
  levelUpDoubling_ = false;
  const LevelUp* levelUp = &*app_.PendingLevelUp;
  const auto newSurfaces = app_.coreGame->def->GetNewSurfaces(levelUp->prevLevel, levelUp->newLevel);
  if (newSurfaces.empty()) {
    ApplyLevelUp();
    ++levelsReached;
    Say("autoplay: " + StateText() + " at " + Seconds(scene_.time().time));
    return;
  }
  // A new city: the ticket is scratched first, as the level-up popup asks.
  ticketSurface_ = newSurfaces.front();
  ticketCleaned_ = false;
  app_.coreGame->ShowLevelTransition(ticketSurface_);
}

void AutoplayBot::FinishTicket() {
  ticketCleaned_ = false;
  ApplyLevelUp();
  CoreController& core = *app_.coreGame;
  // The first walls of the new level show the new city.
  core.forcedSurface = ticketSurface_;
  app_.ResetNewLevel();
  core.forcedSurface = nullptr;
  ticketSurface_ = nullptr;
  ++levelsReached;
  Say("autoplay: " + StateText() + " at " + Seconds(scene_.time().time));
}

void AutoplayBot::ApplyLevelUp() {
  paying_ = Paying::Levels;
  app_.ApplyLevelUp();
  paying_ = Paying::Walls;
}

Engine::Vec2 AutoplayBot::NextTarget(const CleanableSurface& surface) {
  const CoreController& core = *app_.coreGame;
  const HandCleaner* hand = core.currentHandCleaner.Get();
  const int brushWidth = std::max(hand ? hand->Width() : 1, 1);
  const int brushHeight = std::max(hand ? hand->Height() : 1, 1);
  const int step = std::max(1, static_cast<int>(static_cast<float>(brushHeight) * rowOverlap));
  const int rows = std::max(1, (surface.Height() + step - 1) / step);
  if (!rowsDone_) {
    // Bottom row first: up the side where the last row ended, then across.
    const int row = row_ / 2;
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
      return NextTarget(surface);
    }
    return point;
  }
  // Then the dirt the rows missed, one spot at a time.
  if (!mopTarget_ || (std::abs(brush_.x - mopTarget_->x) < 1e-3f && std::abs(brush_.y - mopTarget_->y) < 1e-3f)) {
    int x = 0, y = 0;
    if (!surface.GetFirstNonEmptyPixelRandom(random_, x, y)) return brush_;
    mopTarget_ = surface.PixelToWorldPos(x, y);
  }
  return *mopTarget_;
}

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
    brush_ = surface.PixelToWorldPos(std::max(hand->Width() / 4, 0), std::min(brushHeight / 2, surface.Height() - 1));
    pressed_ = false;
    return Lifted();
  }
  if (pressed_) {
    const Engine::Vec2 target = NextTarget(surface);
    const Engine::Vec2 way{target.x - brush_.x, target.y - brush_.y};
    const float length = std::sqrt(way.x * way.x + way.y * way.y);
    const float reach = skill_.fingerSpeed * deltaSeconds;
    brush_ = length <= reach ? target : Engine::Vec2{brush_.x + way.x / length * reach, brush_.y + way.y / length * reach};
  }
  pressed_ = true;
  const Engine::Vec3 finger{brush_.x - hand->delta.x, brush_.y - hand->delta.y, 0};
  lastScreen_ = camera->WorldToScreenPoint(finger).XY();
  return {!(rowMissed_ && !rowsDone_), lastScreen_};
}

std::string AutoplayBot::StateText() {
  SavedData& record = app_.savedDataController->SavedData();
  std::string text = "level " + std::to_string(app_.GetPlayerLevel()) + ", section " +
                     std::to_string(record.inventory.GetCount(SavedDataTUType::CURRENT_SECTION_IDX)) + ", currency " +
                     std::to_string(app_.GetCurrencies()) + ", stickers found " +
                     std::to_string(record.foundStickers.size()) + ", upgrades";
  // No handlers when the game definition could not be loaded (already logged).
  if (!app_.CurrentLevelsHandler) return text + " none";
  for (const std::unique_ptr<BaseLevelHandler>& handler : app_.CurrentLevelsHandler->levelsHandlers) {
    text += " " + handler->type.ToString() + "=" + std::to_string(record.inventory.GetCount(handler->type));
  }
  return text;
}

std::string AutoplayBot::SummaryText() {
  return "autoplay: after " + Seconds(scene_.time().time) + " of game time: " + StateText() + "; walls cleaned " +
         std::to_string(wallsCleaned) + ", levels reached " + std::to_string(levelsReached) + ", upgrades bought " +
         std::to_string(upgradesBought) + ", idle earnings paid " + std::to_string(idlePaid);
}
