#pragma once
// The sounds that no game component starts by itself: the spray's loop while the finger cleans,
// and the music, which cross-fades to the other track at each level-up. Everything plays through
// the scene's mixer, music and effects each in their own group, both switched by the HUD's sound
// toggle.
#include "platform/core/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "toolkit/effects/AudioManager.h"

class AppController;
class CoreController;

// Loops its sound while the section flow's current hand cleaner is cleaning.
class SprayLoop final : public Engine::ComponentT<SprayLoop> {
 public:
  Engine::Ref<CoreController> coreController;
  Engine::Ref<Engine::AudioSource> audioSource;

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(coreController);
    visit(audioSource);
  }

 protected:
  void Update() override;
};

// Alternates between two music tracks, cross-faded, each time the player level changes.
class LevelMusic final : public Engine::ComponentT<LevelMusic> {
 public:
  static constexpr float CrossFadeSeconds = 2.5f;

  Engine::Ref<Kesta::Toolkit::AudioManager> audioManager;
  Engine::Ref<Engine::AudioSource> tracks[2];
  Engine::Ref<AppController> app;

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(audioManager);
    visit(tracks[0]);
    visit(tracks[1]);
    visit(app);
  }

 protected:
  void Start() override;

 private:
  int playing_ = 0;
};

struct GameSounds {
  static constexpr float MusicVolume = 0.35f;
  static constexpr float SprayVolume = 0.5f;
  static constexpr const char* MusicGroup = "Music";
  static constexpr const char* EffectsGroup = "SFX";
  // The player's sound switch (1 on, 0 off), kept between runs.
  static constexpr const char* SoundPreferencesKey = "Spotless.SoundEnabled";

  // After the game scene is assembled; a missing sound is logged and left out.
  static void Add(Engine::Scene& scene);
};
