#include "platform/core/ParticleSystem.h"

#include "platform/core/Transform.h"

namespace Engine {

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  playing_ = true;
  ++playCount_;
  if (burstOnPlay > 0) Emit(burstOnPlay);
}

void ParticleSystem::Stop() {
  playing_ = false;
  ++stopCount_;
}

void ParticleSystem::Emit(int count) {
  if (count <= 0) return;
  emittedCount_ += count;
  bursts_.push_back({count, transform().position()});
}

std::vector<ParticleBurst> ParticleSystem::TakeBursts() {
  std::vector<ParticleBurst> taken;
  taken.swap(bursts_);
  return taken;
}

}  // namespace Engine
