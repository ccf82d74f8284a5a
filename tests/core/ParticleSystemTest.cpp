/*
 * Emits bursts from a component each frame and checks that the system drops old ones when nothing
 * takes them, while a caller that takes them every frame loses none.
 */
#include <gtest/gtest.h>

#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/ParticleSystem.h"
#include "platform/core/Scene.h"

namespace {

class EmitEveryFrame : public Engine::ComponentT<EmitEveryFrame> {
 public:
  Engine::ParticleSystem* system = nullptr;

 protected:
  void Update() override {
    // Two calls make two separate bursts, so a frame adds 2 to the pending list and 5 to the
    // particle count.
    system->Emit(3);
    system->Emit(2);
  }
};

}  // namespace

// Only a renderer takes bursts; a headless run must not keep every one it was ever asked.
TEST(ParticleSystem, UntakenBurstsDoNotPileUp) {
  Engine::Scene scene;
  Engine::HeadlessRunner runner(scene);
  Engine::GameObject& object = scene.CreateObject("spray");
  Engine::ParticleSystem& system = object.AddComponent<Engine::ParticleSystem>();
  object.AddComponent<EmitEveryFrame>().system = &system;
  runner.Run(1000, 1.0f / 60.0f);
  const std::vector<Engine::ParticleBurst> pending = system.TakeBursts();
  EXPECT_EQ(pending.size(), 4u) << "the bursts of the last two frames, for a renderer that takes them late";
  // 1000 frames of 5 particles: the total still includes the particles of dropped bursts.
  EXPECT_EQ(system.emittedCount(), 5000);

  runner.Frame(1.0f / 60.0f);
  EXPECT_EQ(system.TakeBursts().size(), 2u) << "a renderer taking each frame still gets every burst";
}
