/*
 * Keeps the live particles of each system between frames, keyed by the system's instance ID. Step
 * walks the active scene, advances each enabled system it meets and drops the state of those it
 * did not meet. Within a system, existing particles move, bounce and expire before new ones are
 * spawned, so a newborn stays at its starting point until the next step. Drawing code reads the
 * result through ParticlesOf.
 */
#include "platform/render/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Engine {

namespace {
constexpr float DegreesToRadians = 3.14159265f / 180.0f;
// Speeds vary a little so a burst does not look like a ring.
constexpr float SlowestSpeedFraction = 0.55f;
// What a bounce keeps of the speed across and along the plane.
constexpr float BounceKeep = 0.35f;
constexpr float BounceFriction = 0.7f;
// No more than this many particles per system, whatever the settings ask.
constexpr size_t MaxParticlesPerSystem = 4000;
}  // namespace

// With a lifetime of 2 and an age of 1.5, life is 0.75 and alpha is halved. A lifetime of zero
// counts as fully aged and gives alpha 0, which also avoids dividing by zero.
Color Particle::ColorOf(const Color& start) const {
  const float life = lifetime > 0 ? age / lifetime : 1;
  // Full strength for the first half of the life, then a linear fade.
  const float fade = life < 0.5f ? 1 : Clamp01((1 - life) * 2);
  return {start.r, start.g, start.b, start.a * fade};
}

void ParticleSimulation::Step(Scene& scene, float deltaSeconds) {
  for (auto& [id, state] : states_) state.seen = false;
  // A negative time step is treated as zero, so particles cannot run backwards.
  for (const auto& root : scene.roots()) Visit(*root, std::max(0.0f, deltaSeconds));
  // A system that was disabled, deactivated or removed loses its particles here and starts empty
  // if it returns. One that merely stopped playing is still visited, so its particles live out
  // their time.
  std::erase_if(states_, [](const auto& entry) { return !entry.second.seen; });
}

void ParticleSimulation::Visit(const GameObject& object, float deltaSeconds) {
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    auto* system = dynamic_cast<ParticleSystem*>(component.get());
    if (!system || !system->isActiveAndEnabled()) continue;
    State& state = states_[system->GetInstanceID()];
    state.seen = true;
    Advance(*system, state, deltaSeconds);
  }
  for (const auto& child : object.children()) Visit(*child, deltaSeconds);
}

void ParticleSimulation::Advance(ParticleSystem& system, State& state, float deltaSeconds) {
  std::vector<Particle>& particles = state.particles;
  std::vector<float> floors;
  for (const Ref<Transform>& plane : system.collisionPlanes) {
    // Only the height of a plane is used: each acts as an endless level floor, whatever its
    // rotation or extent.
    if (const Transform* transform = plane.Get()) floors.push_back(transform->position().y);
  }
  for (Particle& particle : particles) {
    particle.age += deltaSeconds;
    // Velocity is updated before position, so the move already includes this step's gravity.
    particle.velocity.y -= system.gravity * deltaSeconds;
    particle.position = particle.position + particle.velocity * deltaSeconds;
    for (const float floor : floors) {
      // Only falling particles bounce. One that hits at a vertical speed of -10 and a sideways
      // speed of 4 leaves at 3.5 and 2.8, and being on its way up it ignores the remaining floors.
      if (particle.position.y < floor && particle.velocity.y < 0) {
        particle.position.y = floor;
        particle.velocity.y = -particle.velocity.y * BounceKeep;
        particle.velocity.x *= BounceFriction;
      }
    }
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  // Bursts spawn even when the system is not playing, each at its own recorded position.
  for (const ParticleBurst& burst : system.TakeBursts()) Spawn(system, state, burst.worldPosition, burst.count);
  if (system.isPlaying() && system.ratePerSecond > 0) {
    // The fraction carries over between steps. At 50 per second and steps of 0.016 the sum is 0.8
    // and spawns none, then 1.6 spawns one and keeps 0.6.
    state.pendingEmission += system.ratePerSecond * deltaSeconds;
    const int count = static_cast<int>(state.pendingEmission);
    state.pendingEmission -= static_cast<float>(count);
    Spawn(system, state, system.transform().position(), count);
  } else {
    // Clearing the remainder keeps an old fraction from carrying into the next time the system
    // plays.
    state.pendingEmission = 0;
  }
}

void ParticleSimulation::Spawn(const ParticleSystem& system, State& state, Vec3 origin, int count) {
  const Transform& transform = system.transform();
  const float angle = transform.angle() * DegreesToRadians;
  const Vec3 scale = Scale(system.shapeScale, transform.lossyScale());
  // The inner minimum keeps the unsigned subtraction from wrapping round. Past the cap, the
  // particles asked for are dropped, not postponed.
  const size_t room = MaxParticlesPerSystem - std::min(MaxParticlesPerSystem, state.particles.size());
  const size_t spawned = std::min(room, static_cast<size_t>(std::max(0, count)));
  for (size_t i = 0; i < spawned; ++i) {
    Particle particle;
    // The spawn box is centred on the origin and stays aligned with the world axes; the object's
    // angle turns only the direction of flight.
    particle.position = origin + Vec3{Uniform(-0.5f, 0.5f) * scale.x, Uniform(-0.5f, 0.5f) * scale.y, 0};
    // Around the object's up direction, within the cone.
    const float direction = angle + Uniform(-system.spreadDegrees, system.spreadDegrees) * DegreesToRadians;
    const float speed = system.startSpeed * Uniform(SlowestSpeedFraction, 1);
    // Angle 0 points straight up and positive angles turn counter-clockwise, so 90 degrees points
    // left. The spread applies to either side: 30 degrees opens a cone of 60.
    particle.velocity = {-std::sin(direction) * speed, std::cos(direction) * speed, 0};
    // The floor of 0.01 keeps the lifetime positive even when the setting is zero or negative.
    particle.lifetime = std::max(0.01f, system.startLifetime * Uniform(0.8f, 1));
    particle.size = system.startSize;
    state.particles.push_back(particle);
  }
}

const std::vector<Particle>& ParticleSimulation::ParticlesOf(const ParticleSystem& system) const {
  // A static empty list lets the function return a reference when a system has no state yet. A
  // reference to real particles should not be kept across Step, which may change or erase them.
  static const std::vector<Particle> none;
  const auto found = states_.find(system.GetInstanceID());
  return found == states_.end() ? none : found->second.particles;
}

size_t ParticleSimulation::ParticleCount() const {
  size_t count = 0;
  for (const auto& [id, state] : states_) count += state.particles.size();
  return count;
}

float ParticleSimulation::Uniform(float low, float high) {
  return low + (high - low) * static_cast<float>(random_.NextDouble());
}

}  // namespace Engine
