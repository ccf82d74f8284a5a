#pragma once
// Where the player rates the game, per platform.
#include <string>
#include <vector>

namespace Kesta::Toolkit {

struct RatingPlatformConf {
  // The platform's name as Engine::ToString(RuntimePlatform) gives it: "Android", "IPhonePlayer"...
  std::string platform;
  std::string ratingUrl;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("platform", self.platform);
    visit("ratingUrl", self.ratingUrl);
  }
};

struct RatingConf {
  std::vector<RatingPlatformConf> platformsConf;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("platformsConf", self.platformsConf);
  }
};

}  // namespace Kesta::Toolkit
