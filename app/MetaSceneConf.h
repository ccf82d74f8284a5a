#pragma once
// The authored values of the game's meta-game and services (assets/scene/meta_scene.json). Every
// field has a playable default, so a missing or broken file logs one error and the scene builds.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/ads/LocalMediationSdk.h"

struct FakeVideoConf {
  // Seconds of real time before the finish button shows.
  float duration = 5;
  bool canSkip = true;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("duration", self.duration);
    visit("canSkip", self.canSkip);
  }
};

struct PauseConf {
  // Seconds of real time before a game brought back from the background moves again.
  int resumingCountdown = 0;
  bool autoResume = true;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("resumingCountdown", self.resumingCountdown);
    visit("autoResume", self.autoResume);
  }
};

struct MetaSceneConf {
  static constexpr const char* FileName = "scene/meta_scene.json";

  // The definition asset the app controller installs on the first frame.
  std::string gameDefinition = "core_game";
  FakeVideoConf fakeVideo;
  bool disableAds = false;
  // How the local stand-in of the ad-mediation service behaves.
  Engine::LocalMediationSettings ads;
  // The command line's --ads, over the file's mode.
  static inline std::optional<std::string> adsModeOverride;
  PauseConf pause;
  std::string ratingDefinition = "rating";
  std::string crossPromoDefinition = "crosspromo";
  // The debug panel's password as "sha256:SALT:HEX", the digest of SALT followed by the password.
  std::string debugPassword;
  // Cohorts that change something in the game (the HUD's automatic level-up).
  std::vector<std::string> knownCohorts{"Auto_Level_Up"};

  static MetaSceneConf Load(const std::string& assetsRoot);

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("gameDefinition", self.gameDefinition);
    visit("fakeVideo", self.fakeVideo);
    visit("disableAds", self.disableAds);
    visit("ads", self.ads);
    visit("knownCohorts", self.knownCohorts);
    visit("pause", self.pause);
    visit("ratingDefinition", self.ratingDefinition);
    visit("crossPromoDefinition", self.crossPromoDefinition);
    visit("debugPassword", self.debugPassword);
  }
};
