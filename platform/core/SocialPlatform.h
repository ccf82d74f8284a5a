#pragma once
// The platform's social service (sign-in, leaderboards, achievements). None is active on
// desktop; a phone backend or a test gives its runtime one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// One achievement as the platform reports it.
struct Achievement {
  std::string id;
  double percentCompleted = 0;
};

class SocialPlatform {
 public:
  using Done = std::function<void(bool)>;

  virtual ~SocialPlatform() = default;
  virtual bool LocalUserAuthenticated() const = 0;
  virtual void AuthenticateLocalUser(Done done) = 0;
  virtual void ReportScore(int64_t score, const std::string& leaderboardId, Done done) = 0;
  virtual void ReportProgress(const std::string& achievementId, double progress, Done done) = 0;
  virtual void ShowLeaderboardUI() = 0;
  virtual void ShowAchievementsUI() = 0;
};

// The social-login SDK: the game only initialises it. The desktop one does nothing.
class SocialLogin {
 public:
  virtual ~SocialLogin() = default;
  virtual void Initialize() {}
};

}  // namespace Engine
