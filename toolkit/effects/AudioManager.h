/*
 * Component that controls the music and effects volumes of one mixer and owns the state of the
 * music change in progress. The current source and the fade's handle are shared by the play, stop
 * and fade methods, which have to keep them in step.
 */
#pragma once
// Switches the music and sound-effect groups of the mixer, and plays one music track at a time,
// cut in or cross-faded from the previous one.
#include <string>

#include "platform/core/AudioMixer.h"
#include "platform/core/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Kesta::Toolkit {

class AudioManager final : public Engine::ComponentT<AudioManager> {
 public:
  static constexpr float EnabledDecibels = 0;
  // At -100 dB the amplitude is 0.00001 of full level, which is inaudible; 0 dB leaves the group's
  // level unchanged.
  static constexpr float DisabledDecibels = -100;

  Engine::Ref<Engine::AudioMixer> mixer;
  // This and the next name must match parameters of the mixer, since SetGroupEnabled passes them
  // to it as they are.
  std::string sfxVolumeParamName;
  std::string musicVolumeParamName;
  Engine::Ref<Engine::AudioSource> currentMusicSource;
  Engine::RoutineHandle crossFadeCoroutine;

  void Setup(bool sfxEnabled, bool musicEnabled);
  void SetMusicEnabled(bool enabled) { SetGroupEnabled(musicVolumeParamName, enabled); }
  void SetSFXEnabled(bool enabled) { SetGroupEnabled(sfxVolumeParamName, enabled); }
  void StopCurrentMusic();
  void PlayMusic(Engine::AudioSource& source);
  void CrossFadeMusic(Engine::AudioSource& newSource, float duration);

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(mixer);
    visit(currentMusicSource);
  }

 private:
  void SetGroupEnabled(const std::string& paramName, bool enabled);
  void StopCrossFade();
  // Takes Refs and looks them up again each frame, as a source may be gone by the time the routine
  // resumes.
  Engine::Routine CrossFadeCoroutine(Engine::Ref<Engine::AudioSource> prevSource,
                                     Engine::Ref<Engine::AudioSource> newSource, float duration);
};

}  // namespace Kesta::Toolkit
