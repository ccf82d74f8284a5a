#pragma once
// The bridge to the platform's social service: sign-in at start, the player level on the
// leaderboard, the platform's own screens and achievement progress.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/LeaderboardConf.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/SocialPlatform.h"

class SocialController final : public Engine::ComponentT<SocialController> {
 public:
  std::shared_ptr<const SocialPlatformConf> androidConf;
  std::shared_ptr<const SocialPlatformConf> iosConf;
  Engine::Event<> OnAuthChanged;
  Engine::Event<> OnAchievementsLoaded;
  std::shared_ptr<const SocialPlatformConf> currentPlatformConf;
  bool achievementsLoaded = false;

  bool IsAuthenticated() const;
  void Authenticate(std::function<void(bool)> callback);
  void Logout() {}
  void ShowLeaderboard(LeaderboardAppId leaderboardId);
  void ShowAllLeaderboards();
  void ReportScoreToLeaderboard(int score, LeaderboardAppId leaderboardId);
  void ShowAchievements();
  void ReportAchievement(const std::string& achId, double progress);
  // The platform's answer to loading the achievements; their states stay the platform's own.
  void LoadAchievementsCallback(const std::vector<Engine::Achievement>& achievements);

 protected:
  void Start() override { Init(); }

 private:
  void Init();
  const LeaderboardConf* GetLeaderboardConf(LeaderboardAppId id) const;
};
