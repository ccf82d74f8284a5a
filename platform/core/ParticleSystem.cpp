/*
 * Queues emission requests, stamped with position and frame, until TakeBursts empties the queue;
 * Play and Stop set the playing flag and count calls.
 */
#include "platform/core/ParticleSystem.h"

#include "platform/core/Scene.h"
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
  const int frame = scene().time().frameCount;
  // In frame 10 this keeps bursts from frame 9 on. Pruning happens only when something new is
  // emitted.
  std::erase_if(bursts_, [frame](const ParticleBurst& burst) { return burst.frame < frame - 1; });
  bursts_.push_back({count, transform().position(), frame});
}

std::vector<ParticleBurst> ParticleSystem::TakeBursts() {
  std::vector<ParticleBurst> taken;
  taken.swap(bursts_);
  return taken;
}

}  // namespace Engine
