/*
 * Switches mixer groups by writing their volume parameters, and tracks one music source as the
 * current one. Starting music by either route first stops a running fade, because the fade's
 * routine writes volumes every frame. A cross-fade makes the new source current at once, while the
 * old one is held by the routine alone.
 */
#include "toolkit/effects/AudioManager.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace Kesta::Toolkit {

void AudioManager::Setup(bool sfxEnabled, bool musicEnabled) {
  SetMusicEnabled(musicEnabled);
  SetSFXEnabled(sfxEnabled);
}

void AudioManager::SetGroupEnabled(const std::string& paramName, bool enabled) {
  Engine::AudioMixer* target = mixer.Get();
  if (!target) {
    Engine::Log::Error("AudioManager has no audio mixer: {0} stays as it is", paramName);
    return;
  }
  target->SetFloat(paramName, enabled ? EnabledDecibels : DisabledDecibels);
}

void AudioManager::StopCurrentMusic() {
  if (Engine::AudioSource* current = currentMusicSource.Get()) current->Stop();
  currentMusicSource = nullptr;
}

void AudioManager::StopCrossFade() {
  if (crossFadeCoroutine) scene().StopRoutine(crossFadeCoroutine);
  crossFadeCoroutine = {};
}

void AudioManager::PlayMusic(Engine::AudioSource& source) {
  StopCrossFade();
  StopCurrentMusic();
  // The source may still carry a lower volume from a fade.
  source.volume = 1;
  source.Play();
  currentMusicSource = &source;
}

void AudioManager::CrossFadeMusic(Engine::AudioSource& newSource, float duration) {
  StopCrossFade();
  // Taken before the field is overwritten; when there was no music it is empty, and the new track
  // simply fades in.
  Engine::Ref<Engine::AudioSource> previous = currentMusicSource;
  currentMusicSource = &newSource;
  crossFadeCoroutine = scene().StartRoutine(CrossFadeCoroutine(previous, &newSource, duration), this);
}

Engine::Routine AudioManager::CrossFadeCoroutine(Engine::Ref<Engine::AudioSource> prevSource,
                                                 Engine::Ref<Engine::AudioSource> newSource, float duration) {
  if (Engine::AudioSource* source = newSource.Get()) source->Play();
  float t = 0;
  while (t < duration) {
    if (Engine::AudioSource* source = prevSource.Get()) source->volume = 1 - t / duration;
    // The two volumes add up to 1: with duration 2 and t 0.5 the old track is at 0.75 and the new
    // one at 0.25.
    if (Engine::AudioSource* source = newSource.Get()) source->volume = t / duration;
    co_await Engine::WaitForEndOfFrame{};
    t += scene().time().deltaTime;
  }
  if (Engine::AudioSource* source = prevSource.Get()) source->Stop();
  // The finished routine drops its own handle, so a later StopCrossFade finds nothing to stop.
  crossFadeCoroutine = {};
}

}  // namespace Kesta::Toolkit
