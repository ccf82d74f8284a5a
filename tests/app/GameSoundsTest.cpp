/*
 * Runs the assembled game without a display and reads the state of its audio sources and mixer
 * while a bot cleans, the sound switch is flipped and the level changes. The steps share one scene
 * and build on each other: sound is switched back on before the level change is tested.
 */
#include <gtest/gtest.h>

#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "app/GameSounds.h"
#include "app/ScreenLayout.h"
#include "platform/core/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/core/ui/Toggle.h"
#include "support/ScratchRuntime.h"

namespace {

TEST(GameSounds, MusicLoopsCrossFadesOnALevelUpAndTheSprayPlaysWhileTheFingerCleans) {
  ScratchRuntime data;
  Engine::Log::SetConsoleMinimumLevel(Engine::LogLevel::Warning);
  Engine::Scene scene{data.runtime};
  AppController& app = GameScene::Assemble(scene);
  GameSounds::Add(scene);
  Engine::HeadlessRunner runner(scene);
  runner.Frame(1.0f / 60.0f);
  const auto* music = scene.Find("MusicCalm")->GetComponent<Engine::AudioSource>();
  const auto* evening = scene.Find("MusicEvening")->GetComponent<Engine::AudioSource>();
  const auto* spray = scene.Find("SprayLoop")->GetComponent<Engine::AudioSource>();
  ASSERT_NE(music->clip, nullptr);
  ASSERT_NE(spray->clip, nullptr);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(spray->isPlaying());

  AutoplayBot bot(scene, app, nullptr);
  // The bot supplies the pointer for ten frames, about 0.17 s, within which the spray must have
  // started.
  for (int i = 0; i < 10; ++i) runner.Frame(1.0f / 60.0f, bot.NextPointer(1.0f / 60.0f));
  EXPECT_TRUE(spray->isPlaying());
  runner.Frame(1.0f / 60.0f, Engine::PointerSample{false, {}});
  runner.Frame(1.0f / 60.0f);
  EXPECT_FALSE(spray->isPlaying()) << "the finger lifted";

  // The heads-up display's sound switch turns both groups down, and the choice is kept.
  auto* mixer = scene.FindObjectOfType<Engine::AudioMixer>();
  Engine::GameObject* sound = ScreenLayout::Find(*scene.Find("Interface"), "UICoreGame/Top/Sound");
  ASSERT_NE(sound, nullptr);
  sound->GetComponent<Engine::Toggle>()->SetIsOn(false);
  EXPECT_EQ(mixer->GetFloat("MusicVolume"), -100.0f);
  EXPECT_EQ(mixer->GetFloat("SFXVolume"), -100.0f);
  // The fallback of 1 differs from the expected 0, so a choice that was never stored fails here.
  EXPECT_EQ(data.runtime.preferences().GetInt(GameSounds::SoundPreferencesKey, 1), 0);
  sound->GetComponent<Engine::Toggle>()->SetIsOn(true);
  EXPECT_EQ(mixer->GetFloat("MusicVolume"), 0.0f);

  ASSERT_NE(evening->clip, nullptr);
  app.DebugNextLevel();
  // One frame of a whole second must land inside the cross-fade, where the volume is strictly
  // between 0 and 1. Three more such frames must see it finished, so the test holds only for a
  // fade that lasts over one second and ends within four.
  runner.Frame(1.0f);
  EXPECT_TRUE(music->isPlaying() && evening->isPlaying()) << "both play during the cross-fade";
  EXPECT_GT(evening->volume, 0.0f);
  EXPECT_LT(evening->volume, 1.0f);
  runner.Run(3, 1.0f);
  EXPECT_FALSE(music->isPlaying());
  EXPECT_TRUE(evening->isPlaying());
}

}  // namespace
