/*
 * Sets up the scene's audio on one object holding the mixer, the audio manager and the level
 * music, plus a separate object for each looping source. Music is event driven: a level change
 * makes the manager cross-fade to the other track. The spray is polled every frame from the
 * current hand cleaner. Controllers and the sound toggle are looked up once during setup, so they
 * must exist by then.
 */
#include "app/GameSounds.h"

#include <cmath>

#include "app/ScreenLayout.h"
#include "game/cleaning/HandCleaner.h"
#include "game/flow/CoreController.h"
#include "game/meta/AppController.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Preferences.h"
#include "platform/core/WaveFile.h"
#include "platform/core/ui/Toggle.h"

namespace {

// Nothing plays on awake: the spray component or the audio manager decides when a source starts.
Engine::AudioSource& LoopingSource(Engine::Scene& scene, const char* name, const char* sound, const char* group) {
  auto& source = scene.CreateObject(name).AddComponent<Engine::AudioSource>();
  source.clip = scene.runtime().assets().sounds().Load(sound);
  source.loop = true;
  source.playOnAwake = false;
  source.outputAudioMixerGroup = group;
  return source;
}

// Music and effects on or off together, from the stored choice and then the switch.
void ConnectSoundSwitch(Engine::Scene& scene, Kesta::Toolkit::AudioManager& manager) {
  Engine::Preferences& preferences = scene.runtime().preferences();
  // With nothing stored the default of 1 leaves sound on.
  const bool on = preferences.GetInt(GameSounds::SoundPreferencesKey, 1) != 0;
  manager.Setup(on, on);
  Engine::GameObject* hud = scene.Find("Interface");
  Engine::GameObject* object = hud ? ScreenLayout::Find(*hud, "UICoreGame/Top/Sound") : nullptr;
  Engine::Toggle* toggle = object ? object->GetComponent<Engine::Toggle>() : nullptr;
  // The stored choice has already been applied, so a scene without the toggle still honours it.
  if (!toggle) return;
  // Set without notifying, so that showing the stored state doesn't count as a player's change.
  toggle->SetIsOnWithoutNotify(on);
  toggle->onValueChanged.AddListener(manager, [&manager, &preferences](bool enabled) {
    manager.Setup(enabled, enabled);
    preferences.SetInt(GameSounds::SoundPreferencesKey, enabled ? 1 : 0);
  });
}

}  // namespace

void SprayLoop::Update() {
  Engine::AudioSource* source = audioSource.Get();
  if (!source) return;
  const CoreController* core = coreController.Get();
  const HandCleaner* hand = core ? core->currentHandCleaner.Get() : nullptr;
  const bool cleaning = hand && hand->IsCleaning;
  // Acting only when the wanted and actual states differ keeps the loop from being restarted on
  // every frame of a stroke. A missing controller or cleaner counts as not cleaning, which stops
  // the sound.
  if (cleaning && !source->isPlaying()) source->Play();
  if (!cleaning && source->isPlaying()) source->Stop();
}

void LevelMusic::Start() {
  Kesta::Toolkit::AudioManager* manager = audioManager.Get();
  if (!manager) return;
  if (Engine::AudioSource* first = tracks[0].Get(); first && first->clip) manager->PlayMusic(*first);
  AppController* controller = app.Get();
  if (!controller) return;
  controller->onLevelChanged.AddListener(*this, [this] {
    // 1 - playing_ switches the index between 0 and 1. It is stored only after the checks pass, so
    // a track without a clip leaves the current music and index alone.
    Engine::AudioSource* next = tracks[1 - playing_].Get();
    if (!next || !next->clip || !audioManager) return;
    playing_ = 1 - playing_;
    audioManager->CrossFadeMusic(*next, CrossFadeSeconds);
  });
}

void GameSounds::Add(Engine::Scene& scene) {
  Engine::GameObject& audio = scene.CreateObject("Audio");
  // The group volume is in decibels: 20 * log10(0.35) is about -9.1 dB.
  auto& mixer = audio.AddComponent<Engine::AudioMixer>();
  // The music sits under the effects: its group is turned down, the tracks play at full volume.
  mixer.groups = {{MusicGroup, "MusicVolume", 20 * std::log10(MusicVolume)}, {EffectsGroup, "SFXVolume"}};
  auto& manager = audio.AddComponent<Kesta::Toolkit::AudioManager>();
  manager.mixer = &mixer;
  manager.musicVolumeParamName = "MusicVolume";
  manager.sfxVolumeParamName = "SFXVolume";
  ConnectSoundSwitch(scene, manager);

  auto& music = audio.AddComponent<LevelMusic>();
  music.audioManager = &manager;
  music.tracks[0] = &LoopingSource(scene, "MusicCalm", "music_loop", MusicGroup);
  music.tracks[1] = &LoopingSource(scene, "MusicEvening", "music_evening", MusicGroup);
  music.app = scene.FindObjectOfType<AppController>();

  Engine::AudioSource& spray = LoopingSource(scene, "SprayLoop", "spray_loop", EffectsGroup);
  // The spray is turned down on its own source, leaving the effects group's level unchanged for
  // other sounds.
  spray.volume = SprayVolume;
  auto& loop = spray.gameObject().AddComponent<SprayLoop>();
  loop.audioSource = &spray;
  loop.coreController = scene.FindObjectOfType<CoreController>();
}
