/*
 * Tests how the audio manager mutes through the mixer and changes from one music track to another.
 * Time moves in frames of 0.3 s, so the volumes of a one-second fade can be predicted step by
 * step. The three tracks start out silent, and what is playing afterwards is the result of the
 * manager's calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/AudioMixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/QuietLog.h"
#include "toolkit/effects/AudioManager.h"

using Engine::AudioSource;
using Kesta::Toolkit::AudioManager;

namespace {

class AudioManagerTest : public ::testing::Test {
 protected:
  AudioManagerTest() {
    mixer = &scene.CreateObject("mixer").AddComponent<Engine::AudioMixer>();
    // Each group is paired with its volume parameter. The names given to the manager below have to
    // match, as it reaches the mixer through them.
    mixer->groups = {{"Music", "MusicVolume"}, {"SFX", "SFXVolume"}};
    manager = &scene.CreateObject("audio").AddComponent<AudioManager>();
    manager->mixer = mixer;
    manager->musicVolumeParamName = "MusicVolume";
    manager->sfxVolumeParamName = "SFXVolume";
    a = &Track("a");
    b = &Track("b");
    c = &Track("c");
    runner.Run(1, 0.3f);
  }

  // A looping track does not run out during a test, and without playOnAwake it stays silent until
  // the manager starts it. So isPlaying reflects the manager's decisions.
  AudioSource& Track(const char* name) {
    auto& source = scene.CreateObject(name).AddComponent<AudioSource>();
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->samples.assign(44100, 0.0f);
    source.clip = clip;
    source.loop = true;
    source.playOnAwake = false;
    return source;
  }

  Engine::Scene scene;
  Engine::HeadlessRunner runner{scene};
  Engine::AudioMixer* mixer = nullptr;
  AudioManager* manager = nullptr;
  AudioSource* a = nullptr;
  AudioSource* b = nullptr;
  AudioSource* c = nullptr;
};

}  // namespace

TEST_F(AudioManagerTest, SetupWritesZeroOrMinusOneHundredDecibels) {
  // True mutes: the music gets 0 dB, its unchanged level, and the effects get -100 dB.
  manager->Setup(false, true);
  EXPECT_EQ(mixer->GetFloat("MusicVolume"), 0.0f);
  EXPECT_EQ(mixer->GetFloat("SFXVolume"), -100.0f);
}

TEST_F(AudioManagerTest, ACrossFadeRaisesTheNewTrackFrameByFrameThenStopsTheOldOne) {
  manager->PlayMusic(*a);
  std::vector<float> volumesOfB;
  manager->CrossFadeMusic(*b, 1.0f);
  EXPECT_EQ(manager->currentMusicSource.Get(), b);
  // Taken before any frame has run, so the first value is the volume the fade starts from.
  volumesOfB.push_back(b->volume);
  for (int frame = 0; frame < 4; ++frame) {
    runner.Run(1, 0.3f);
    volumesOfB.push_back(b->volume);
  }
  ASSERT_EQ(volumesOfB.size(), 5u);
  // Each frame adds 0.3 of the one-second fade. The fourth reaches 1.2 s, past the end, so the
  // fade finishes without another step and the volume stays at 0.9.
  const std::vector<float> expected{0, 0.3f, 0.6f, 0.9f, 0.9f};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(volumesOfB[i], expected[i], 1e-5) << "frame " << i;
  EXPECT_FALSE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
  EXPECT_FALSE(manager->crossFadeCoroutine);
}

TEST_F(AudioManagerTest, ACrossFadeFromSilenceStartsTheNewTrackAtZero) {
  manager->CrossFadeMusic(*b, 1.0f);
  EXPECT_TRUE(b->isPlaying());
  EXPECT_EQ(b->volume, 0.0f);
}

TEST_F(AudioManagerTest, PlayingDuringAFadeStopsTheIncomingTrackAndLeavesTheOutgoingOne) {
  manager->PlayMusic(*a);
  manager->CrossFadeMusic(*b, 1.0f);
  runner.Run(1, 0.3f);
  // Interrupts the fade after one frame, with the old track at 1 - 0.3 = 0.7. The three frames
  // that follow show that the fade is really over, as that volume no longer moves.
  manager->PlayMusic(*c);
  runner.Run(3, 0.3f);
  EXPECT_FALSE(b->isPlaying());
  EXPECT_TRUE(c->isPlaying());
  EXPECT_EQ(c->volume, 1.0f);
  EXPECT_TRUE(a->isPlaying()) << "the track fading out is not stopped";
  EXPECT_NEAR(a->volume, 0.7f, 1e-5);
}
