#pragma once
// The authored values of the cleaning scene (assets/scene/cleaning_scene.json). Every field has a
// playable default, so a missing or broken file logs one error and the scene still builds.
#include <string>
#include <vector>

#include "platform/core/AnimationCurve.h"
#include "platform/core/Math.h"

struct Vec2Conf {
  float x = 0;
  float y = 0;
  Engine::Vec2 Value() const { return {x, y}; }

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("x", self.x);
    visit("y", self.y);
  }
};

struct ColorConf {
  float r = 1, g = 1, b = 1, a = 1;
  Engine::Color Value() const { return {r, g, b, a}; }

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("r", self.r);
    visit("g", self.g);
    visit("b", self.b);
    visit("a", self.a);
  }
};

struct KeyframeConf {
  float time = 0, value = 0, inTangent = 0, outTangent = 0;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("time", self.time);
    visit("value", self.value);
    visit("inTangent", self.inTangent);
    visit("outTangent", self.outTangent);
  }
};

struct ParticleConf {
  std::string picture = "particle_soft";
  ColorConf color;
  float lifetime = 0.6f;
  float speed = 3;
  float size = 0.15f;
  float gravity = 4;
  float spreadDegrees = 30;
  float ratePerSecond = 0;
  int burstOnPlay = 0;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("picture", self.picture);
    visit("color", self.color);
    visit("lifetime", self.lifetime);
    visit("speed", self.speed);
    visit("size", self.size);
    visit("gravity", self.gravity);
    visit("spreadDegrees", self.spreadDegrees);
    visit("ratePerSecond", self.ratePerSecond);
    visit("burstOnPlay", self.burstOnPlay);
  }
};

struct HandCleanerConf {
  // The brush works this far from the finger, so the finger does not hide it.
  Vec2Conf delta{0, 0.6f};
  std::string visualPicture = "washer";
  // Where the washer picture sits relative to the brush point.
  Vec2Conf visualOffset{0.35f, -0.55f};
  bool scaleVisual = false;
  float particlesPerPixelRatio = 0.02f;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("delta", self.delta);
    visit("visualPicture", self.visualPicture);
    visit("visualOffset", self.visualOffset);
    visit("scaleVisual", self.scaleVisual);
    visit("particlesPerPixelRatio", self.particlesPerPixelRatio);
  }
};

struct AutoCleanerConf {
  std::string visualPicture = "autocleaner";
  float visualScale = 0.6f;
  float maxEmptyCleanTime = 1.5f;
  float particlesPerPixelRatio = 0.01f;
  // Brush pixels until the upgrades apply theirs.
  int size = 70;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("visualPicture", self.visualPicture);
    visit("visualScale", self.visualScale);
    visit("maxEmptyCleanTime", self.maxEmptyCleanTime);
    visit("particlesPerPixelRatio", self.particlesPerPixelRatio);
    visit("size", self.size);
  }
};

struct StickerConf {
  // Mask pixels; also keeps stickers two radii apart and off the wall's edges.
  int radius = 40;
  float scale = 0.5f;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("radius", self.radius);
    visit("scale", self.scale);
  }
};

struct CleaningSceneConf {
  static constexpr const char* FileName = "scene/cleaning_scene.json";

  float sectionDeltaX = 8.5f;
  float wallY = -0.4f;
  // Height of the floor the spray bounces on.
  float groundY = -6.6f;
  float transitionDuration = 0.6f;
  std::vector<KeyframeConf> transitionCurve{{0, 0, 0, 0}, {1, 1, 0, 0}};
  // Seconds the cleaned wall stays in view, celebrated, before the camera moves on.
  float celebrationSeconds = 0.9f;
  Vec2Conf cameraSizeMin{4.2f, 6.4f};
  int levelUnlockCleanerSize = 140;
  std::string levelUnlockDirtPicture = "transition_dirt";
  HandCleanerConf handCleaner;
  AutoCleanerConf autoCleaner;
  StickerConf sticker;
  ParticleConf spray;
  ParticleConf burst;
  // Thrown over a cleaned wall with the burst, one colour of confetti per entry.
  std::vector<ParticleConf> confetti;
  ParticleConf pop;
  // The auto cleaners' own bubbles.
  ParticleConf trail;
  // Seconds before a played effect goes back to the pool.
  float effectLifetime = 1.2f;
  std::string wallCleanedSound = "wall_cleaned";
  std::string stickerFoundSound = "pop_sticker";

  Engine::AnimationCurve TransitionCurve() const;

  // The authored file below the assets root; the defaults (after one logged error) when it cannot
  // be read or holds a wrong value.
  static CleaningSceneConf Load(const std::string& assetsRoot);

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("sectionDeltaX", self.sectionDeltaX);
    visit("wallY", self.wallY);
    visit("groundY", self.groundY);
    visit("transitionDuration", self.transitionDuration);
    visit("transitionCurve", self.transitionCurve);
    visit("celebrationSeconds", self.celebrationSeconds);
    visit("cameraSizeMin", self.cameraSizeMin);
    visit("levelUnlockCleanerSize", self.levelUnlockCleanerSize);
    visit("levelUnlockDirtPicture", self.levelUnlockDirtPicture);
    visit("handCleaner", self.handCleaner);
    visit("autoCleaner", self.autoCleaner);
    visit("sticker", self.sticker);
    visit("spray", self.spray);
    visit("burst", self.burst);
    visit("confetti", self.confetti);
    visit("pop", self.pop);
    visit("trail", self.trail);
    visit("effectLifetime", self.effectLifetime);
    visit("wallCleanedSound", self.wallCleanedSound);
    visit("stickerFoundSound", self.stickerFoundSound);
  }
};
