/*
 * Passes sign-in, scores and achievement progress to the social service of the running platform.
 * Start picks the platform's leaderboard definitions, which turn the game's ids into the
 * service's, and signs in. The service is fetched anew by the methods that need it and may be
 * absent: then requests are dropped or answered with false. Achievement progress passes only after
 * LoadAchievementsCallback has run.
 */
#include "game/services/SocialController.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimePlatform.h"
#include "platform/core/SocialPlatform.h"

using Engine::SocialPlatform;

void SocialController::Init() {
  achievementsLoaded = false;
  switch (Engine::Application::Platform()) {
    case Engine::RuntimePlatform::Android:
      currentPlatformConf = androidConf;
      break;
    case Engine::RuntimePlatform::IPhonePlayer:
      currentPlatformConf = iosConf;
      break;
    // No definitions are chosen here, so an unset currentPlatformConf stays null and lookups
    // return null without a warning.
    case Engine::RuntimePlatform::Desktop:
      break;
  }
  Authenticate([](bool) {});
}

bool SocialController::IsAuthenticated() const {
  const SocialPlatform* platform = runtime().socialPlatform();
  return platform && platform->LocalUserAuthenticated();
}

// Without a service the callback gets false before this returns and OnAuthChanged does not fire;
// otherwise the event fires first, then the callback.
void SocialController::Authenticate(std::function<void(bool)> callback) {
  SocialPlatform* platform = runtime().socialPlatform();
  if (!platform) {
    if (callback) callback(false);
    return;
  }
  Engine::Ref<SocialController> self = this;
  platform->AuthenticateLocalUser([self, callback = std::move(callback)](bool success) {
    Engine::Log::Info("Social auth result {0}", success);
    // The answer may come after the scene is gone.
    if (self) self->OnAuthChanged.Invoke();
    // Runs even when the controller is gone, so a callback must not count on it.
    if (callback) callback(success);
  });
}

// The result points into the shared definitions and is good only while they are held. With
// duplicate ids the first entry wins.
const LeaderboardConf* SocialController::GetLeaderboardConf(LeaderboardAppId id) const {
  if (!currentPlatformConf) return nullptr;
  for (const LeaderboardConf& conf : currentPlatformConf->leaderboards) {
    if (conf.appId == id) return &conf;
  }
  Engine::Log::Warning("No leaderboard defined for id " + std::string(ToString(id)) + " in platform " +
                       currentPlatformConf->name);
  return nullptr;
}

void SocialController::ShowLeaderboard(LeaderboardAppId leaderboardId) {
  if (!GetLeaderboardConf(leaderboardId) || !runtime().socialPlatform()) {
    Engine::Log::Warning("ShowLeaderboard no conf, or no active social platform");
  }
}

void SocialController::ShowAllLeaderboards() {
  if (SocialPlatform* platform = runtime().socialPlatform()) platform->ShowLeaderboardUI();
}

void SocialController::ReportScoreToLeaderboard(int score, LeaderboardAppId leaderboardId) {
  const LeaderboardConf* conf = GetLeaderboardConf(leaderboardId);
  SocialPlatform* platform = runtime().socialPlatform();
  if (!conf || !platform) return;
  platform->ReportScore(score, conf->plateformId, [](bool) {});
}

void SocialController::ShowAchievements() {
  if (SocialPlatform* platform = runtime().socialPlatform()) platform->ShowAchievementsUI();
}

void SocialController::ReportAchievement(const std::string& achId, double progress) {
  SocialPlatform* platform = runtime().socialPlatform();
  if (!platform || !achievementsLoaded) return;
  platform->ReportProgress(achId, progress, [achId, progress](bool success) {
    if (!success) Engine::Log::Warning("Failed to report achievement ({0}) progress ({1})", achId, progress);
  });
}

void SocialController::LoadAchievementsCallback(const std::vector<Engine::Achievement>& /*achievements*/) {
  // Set before the event, so that its listeners can report progress at once.
  achievementsLoaded = true;
  OnAchievementsLoaded.Invoke();
}
