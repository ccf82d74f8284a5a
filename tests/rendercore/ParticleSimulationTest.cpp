/*
 * Steps a scene and a particle simulation together and checks emission, collision and ageing
 * through the particles listed for one system. The system holds the settings and the simulation
 * holds the particles, so a change to the system shows in the list only after a further step.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleSimulation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace {

class Particles : public ::testing::Test {
 protected:
  Particles() {
    Engine::GameObject& object = scene.CreateObject("spray");
    system = &object.AddComponent<Engine::ParticleSystem>();
    // With no extent to the shape, particles start exactly at the system's position, which the
    // tests compare against.
    system->shapeScale = {0, 0, 0};
    system->startLifetime = 10;
  }
  void Step(float seconds, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The scene goes first, so the simulation works from the state of the same frame.
      scene.Step(seconds);
      simulation.Step(scene, seconds);
    }
  }
  Engine::Scene scene;
  Engine::ParticleSystem* system = nullptr;
  Engine::ParticleSimulation simulation;
};

TEST_F(Particles, EmitWhilePlayingAtTheirRateFromWhereTheSystemIsNow) {
  system->ratePerSecond = 30;
  system->startSpeed = 0;
  system->gravity = 0;
  system->Play();
  Step(0.1f, 10);
  // 30 a second for ten steps of 0.1 s; one either way is allowed for rounding.
  EXPECT_NEAR(static_cast<double>(simulation.ParticlesOf(*system).size()), 30.0, 1.0);
  system->transform().localPosition = {5, 0, 0};
  Step(0.1f);
  // The newest particle is at the back of the list.
  EXPECT_EQ(simulation.ParticlesOf(*system).back().position.x, 5.0f) << "the spray follows the nozzle";
  system->Stop();
  const size_t before = simulation.ParticlesOf(*system).size();
  Step(0.1f, 5);
  EXPECT_EQ(simulation.ParticlesOf(*system).size(), before) << "stopping ends emission, not the flying particles";
}

TEST_F(Particles, BounceOnTheirCollisionPlanes) {
  Engine::GameObject& ground = scene.CreateObject("ground");
  ground.transform().localPosition = {0, -1, 0};
  system->collisionPlanes.emplace_back(&ground.transform());
  system->startSpeed = 0;
  system->gravity = 10;
  system->Emit(5);
  // A fall of 1 at gravity 10 takes about 0.45 s, so 2 s of steps include the bounce.
  float lowest = 0;
  for (int i = 0; i < 120; ++i) {
    Step(1.0f / 60.0f);
    for (const Engine::Particle& particle : simulation.ParticlesOf(*system)) lowest = std::min(lowest, particle.position.y);
  }
  EXPECT_GE(lowest, -1.0f);
  EXPECT_EQ(simulation.ParticlesOf(*system).size(), 5u);
}

TEST_F(Particles, FadeOutAndGoWithTheirSystem) {
  system->startLifetime = 1;
  system->Emit(4);
  Step(0.05f);
  const Engine::Particle& young = simulation.ParticlesOf(*system).front();
  EXPECT_FLOAT_EQ(young.ColorOf({1, 1, 1, 1}).a, 1.0f);
  // A copy, so that ageing it leaves the simulation alone.
  Engine::Particle old = young;
  old.age = old.lifetime * 0.75f;
  // At three quarters of its life a particle has half its opacity left: 0.8 * 0.5 = 0.4.
  EXPECT_NEAR(old.ColorOf({1, 1, 1, 0.8f}).a, 0.4f, 1e-5);

  system->gameObject().SetActive(false);
  // The simulation has to be stepped while the system is inactive to notice it and drop the
  // particles.
  Step(0.05f);
  system->gameObject().SetActive(true);
  Step(0.05f);
  EXPECT_TRUE(simulation.ParticlesOf(*system).empty()) << "a deactivated system's particles are gone";
}

}  // namespace
