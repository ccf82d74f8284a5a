#include "app/GameSounds.h"

#include "game/cleaning/HandCleaner.h"
#include "game/flow/CoreController.h"
#include "platform/core/GameObject.h"
#include "platform/core/WaveFile.h"

namespace {

Engine::AudioSource& LoopingSource(Engine::Scene& scene, const char* name, const char* sound, float volume) {
  auto& source = scene.CreateObject(name).AddComponent<Engine::AudioSource>();
  source.clip = Engine::Sounds::Load(sound);
  source.loop = true;
  source.volume = volume;
  source.playOnAwake = false;
  return source;
}

}  // namespace

void SprayLoop::Update() {
  Engine::AudioSource* source = audioSource.Get();
  if (!source) return;
  const CoreController* core = coreController.Get();
  const HandCleaner* hand = core ? core->currentHandCleaner.Get() : nullptr;
  const bool cleaning = hand && hand->IsCleaning;
  if (cleaning && !source->isPlaying()) source->Play();
  if (!cleaning && source->isPlaying()) source->Stop();
}

void GameSounds::Add(Engine::Scene& scene) {
  Engine::AudioSource& music = LoopingSource(scene, "Music", "music_loop", MusicVolume);
  if (music.clip) music.Play();
  Engine::AudioSource& spray = LoopingSource(scene, "SprayLoop", "spray_loop", SprayVolume);
  auto& loop = spray.gameObject().AddComponent<SprayLoop>();
  loop.audioSource = &spray;
  loop.coreController = scene.FindObjectOfType<CoreController>();
}
