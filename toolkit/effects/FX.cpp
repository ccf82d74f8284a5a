/*
 * Plays an effect from a template: PlayInstance gets a copy from the pool, activates it, starts it
 * and moves it to the spawner. Play then sets off the animator, the particles, the sound and the
 * main camera's trigger, skipping whichever is not set.
 */
#include "toolkit/effects/FX.h"

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "toolkit/effects/FXCamAnimator.h"
#include "toolkit/pooling/PoolsManager.h"

namespace Kesta::Toolkit {

FX* FX::PlayInstance(Engine::Transform* spawnerObj, Engine::Transform* otherParent) {
  Engine::Transform* spawner = spawnerObj ? spawnerObj : defaultSpawningCont.Get();
  // The spawner gives the place, the parent the hierarchy. With only otherParent passed, the copy
  // hangs under it but is placed at defaultSpawningCont, if that is set.
  Engine::Transform* parent = otherParent ? otherParent : spawner;
  FX* copy = Pooling::PoolsManager::InstantiatePrefab(*this, parent);
  copy->gameObject().SetActive(true);
  copy->Play();
  // Without a spawner there is no place to copy: the effect stays at its parent's origin.
  if (parent && spawner) {
    copy->transform().SetPosition(spawner->position());
    copy->transform().SetAngle(spawner->angle());
  }
  return copy;
}

FX* FX::TryPlayInstance(FX* fx, Engine::Transform* spawnerObj, Engine::Transform* otherParent) {
  // Lets a caller with an optional effect skip its own null check; the result is then null too.
  return fx ? fx->PlayInstance(spawnerObj, otherParent) : nullptr;
}

void FX::Play() {
  if (Engine::Animator* alive = animator.Get()) alive->SetTrigger("Play");
  PlayParticles();
  // The sound's object becomes a child of this effect. Each play overwrites the reference, so
  // SfxInstance gives the latest sound, or null if there was none.
  sfxInstance_ = soundFx.Play(transform());
  if (cameraTrigger.empty()) return;
  if (Engine::Camera* camera = Engine::Camera::Main(scene())) {
    if (auto* camAnimator = camera->gameObject().GetComponent<FXCamAnimator>()) camAnimator->Trigger(cameraTrigger);
  }
}

void FX::PlayParticles() {
  if (Engine::ParticleSystem* alive = particles.Get()) alive->Play();
  for (const auto& system : particlesArray) {
    if (Engine::ParticleSystem* alive = system.Get()) alive->Play();
  }
}

// Stops the particles only; the animation and the sound run on.
void FX::StopParticles() {
  if (Engine::ParticleSystem* alive = particles.Get()) alive->Stop();
  for (const auto& system : particlesArray) {
    if (Engine::ParticleSystem* alive = system.Get()) alive->Stop();
  }
}

void FX::VisitRefs(Engine::RefVisitor& visit) {
  visit(animator);
  visit(particles);
  visit(particlesArray);
  // The sound's clip is a shared_ptr, not a Ref, so customPrefab is the one member of soundFx to
  // visit.
  visit(soundFx.customPrefab);
  visit(defaultSpawningCont);
  visit(sfxInstance_);
}

}  // namespace Kesta::Toolkit
