#pragma once
// Particle emitter settings and the requests made of it. The game only asks (play, stop, emit);
// a backend simulates and draws from the settings and the bursts it takes.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Sprite.h"

namespace Engine {

class Transform;

struct ParticleBurst {
  int count = 0;
  Vec3 worldPosition;
  int frame = 0;  // the scene's frame count when it was asked
};

class ParticleSystem final : public ComponentT<ParticleSystem> {
 public:
  // Look and motion, authored on the template.
  std::shared_ptr<const Sprite> sprite;
  Color startColor;
  float startLifetime = 0.6f;
  float startSpeed = 3;
  float startSize = 0.15f;
  float gravity = 4;            // world units per second squared, downwards
  float spreadDegrees = 30;     // cone half angle around the object's up direction
  float ratePerSecond = 0;      // continuous emission while playing
  int burstOnPlay = 0;          // particles emitted by each Play
  bool playOnAwake = false;
  bool loop = false;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // Emission shape: a box of this scale around the object.
  Vec3 shapeScale{1, 1, 1};
  // Planes particles bounce on (their world height is the floor).
  std::vector<Ref<Transform>> collisionPlanes;

  void Play();
  void Stop();
  void Emit(int count);
  bool isPlaying() const { return playing_; }

  // What was asked, for backends (taken each frame) and tests (totals). Bursts nobody took by the
  // end of the next frame are forgotten, so a run without a renderer does not pile them up.
  std::vector<ParticleBurst> TakeBursts();
  int playCount() const { return playCount_; }
  int stopCount() const { return stopCount_; }
  long long emittedCount() const { return emittedCount_; }

  void VisitRefs(RefVisitor& visit) override { visit(collisionPlanes); }

 protected:
  void Awake() override;

 private:
  std::vector<ParticleBurst> bursts_;
  bool playing_ = false;
  int playCount_ = 0;
  int stopCount_ = 0;
  long long emittedCount_ = 0;
};

}  // namespace Engine
