#pragma once
// Moves the particles of every active particle system from its settings: bursts it was asked
// for, continuous emission while playing, gravity, bounces on its collision planes, fading out.
// Knows no GPU; the renderer draws what it holds.
#include <unordered_map>
#include <vector>

#include "platform/core/ParticleSystem.h"
#include "platform/core/Prng.h"
#include "platform/core/Scene.h"

namespace Engine {

struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 0.1f;
  // Colour with the fade applied: opaque when young, transparent at the end of its life.
  Color ColorOf(const Color& start) const;
};

class ParticleSimulation {
 public:
  explicit ParticleSimulation(uint64_t seed = 1) : random_(seed) {}

  // Advances every active system of the scene by deltaSeconds; systems that went away or were
  // deactivated lose their particles.
  void Step(Scene& scene, float deltaSeconds);
  // The live particles of a system (empty when it has none).
  const std::vector<Particle>& ParticlesOf(const ParticleSystem& system) const;
  size_t ParticleCount() const;

 private:
  struct State {
    std::vector<Particle> particles;
    float pendingEmission = 0;
    bool seen = false;
  };

  void Visit(const GameObject& object, float deltaSeconds);
  void Advance(ParticleSystem& system, State& state, float deltaSeconds);
  void Spawn(const ParticleSystem& system, State& state, Vec3 origin, int count);
  float Uniform(float low, float high);

  std::unordered_map<int, State> states_;  // by the system's instance id
  Prng random_;
};

}  // namespace Engine
