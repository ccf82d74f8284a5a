#pragma once
// The sounds that no game component starts by itself: the spray's loop while the finger cleans,
// and the music track.
#include "platform/core/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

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

struct GameSounds {
  static constexpr float MusicVolume = 0.35f;
  static constexpr float SprayVolume = 0.5f;

  // After the game scene is assembled; a missing sound is logged and left out.
  static void Add(Engine::Scene& scene);
};
