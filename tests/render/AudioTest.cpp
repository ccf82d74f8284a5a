/*
 * Known sample values are played through a mixer and compared with the exact output, and RIFF
 * files built byte by byte in memory are decoded. A source is heard only after Play(), and each
 * Mix() call both returns the next samples and moves the voices on, so the order of calls within a
 * test matters. The last test joins both halves: a clip handed out empty gets its samples when its
 * file arrives, while a source is already playing it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/core/AssetDatabase.h"
#include "platform/core/AudioSourceMixer.h"
#include "platform/core/Files.h"
#include "platform/core/GameObject.h"
#include "platform/core/WaveFile.h"
#include "support/FakeAssetPackages.h"
#include "support/ScratchRuntime.h"

namespace {

using Engine::AudioSource;

class Mixing : public ::testing::Test {
 protected:
  // The clip's rate of 100 equals the mixer's, so at pitch 1 one output sample is exactly one clip
  // sample. playOnAwake is off so that nothing sounds before a test calls Play(). Every object
  // made here is named "sound".
  AudioSource& AddSource(std::vector<float> samples, bool loop = false) {
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->sampleRate = 100;
    clip->samples = std::move(samples);
    Engine::GameObject& object = scene.CreateObject("sound");
    auto& source = object.AddComponent<AudioSource>();
    source.clip = clip;
    source.loop = loop;
    source.playOnAwake = false;
    return source;
  }
  Engine::Scene scene;
  Engine::AudioSourceMixer mixer{100};
};

TEST_F(Mixing, PlaysAOneShotAtItsVolumeThenFallsSilent) {
  AudioSource& source = AddSource({0.5f, 0.25f, -0.5f});
  source.volume = 0.5f;
  // Mixing before Play() must not use up the clip either: the next call still starts at its first
  // sample.
  EXPECT_EQ(mixer.Mix(scene, 2), (std::vector<float>{0, 0})) << "not playing yet";
  source.Play();
  // 0.5 * 0.5 = 0.25 and 0.25 * 0.5 = 0.125. All values are exact in binary, which is why plain
  // equality works on these floats.
  EXPECT_EQ(mixer.Mix(scene, 2), (std::vector<float>{0.25f, 0.125f}));
  // Continues at the third sample, -0.5 * 0.5 = -0.25; the clip is then over and the rest of the
  // buffer is filled with zeros.
  EXPECT_EQ(mixer.Mix(scene, 3), (std::vector<float>{-0.25f, 0, 0}));

  source.Play();
  EXPECT_EQ(mixer.Mix(scene, 1), (std::vector<float>{0.25f})) << "playing again starts over";
  source.Stop();
  EXPECT_EQ(mixer.Mix(scene, 1), (std::vector<float>{0}));
  EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST_F(Mixing, EachGroupPlaysAtItsMixerVolume) {
  auto& audioMixer = scene.CreateObject("mixer").AddComponent<Engine::AudioMixer>();
  audioMixer.groups = {{"Music", "MusicVolume"}, {"SFX", "SFXVolume"}};
  // One-sample looping clips give a constant level, so a single mixed sample shows each group's
  // volume.
  AudioSource& music = AddSource({0.5f}, true);
  music.outputAudioMixerGroup = "Music";
  AudioSource& effect = AddSource({0.25f}, true);
  effect.outputAudioMixerGroup = "SFX";
  music.Play();
  effect.Play();
  EXPECT_FLOAT_EQ(mixer.Mix(scene, 1)[0], 0.75f) << "0 dB plays as authored";
  // -100 dB is a factor of 0.00001 and would leave 0.000005 of the music. That is more than
  // EXPECT_FLOAT_EQ forgives around 0.25, so the group has to be fully silent.
  EXPECT_TRUE(audioMixer.SetFloat("MusicVolume", -100));
  EXPECT_FLOAT_EQ(mixer.Mix(scene, 1)[0], 0.25f);
  // 10^(-6.0206 / 20) is about 0.5, so 0.25 becomes 0.125; the decibel figure is rounded, hence
  // the wider tolerance.
  EXPECT_TRUE(audioMixer.SetFloat("SFXVolume", -6.0206f));
  EXPECT_NEAR(mixer.Mix(scene, 1)[0], 0.125f, 1e-4);
  EXPECT_FALSE(audioMixer.SetFloat("Nothing", 0));
}

TEST_F(Mixing, LoopsWrapAndPitchResamples) {
  AudioSource& loop = AddSource({0.1f, 0.2f, 0.3f}, true);
  loop.Play();
  const std::vector<float> wrapped = mixer.Mix(scene, 5);
  EXPECT_FLOAT_EQ(wrapped[3], 0.1f);
  EXPECT_FLOAT_EQ(wrapped[4], 0.2f);
  // Without this the loop would be summed into the samples of the next source.
  loop.Stop();

  AudioSource& fast = AddSource({0.0f, 0.2f, 0.4f, 0.6f});
  // Two clip samples are stepped per output sample: positions 0 and 2 give 0.0 and 0.4, and
  // position 4 is past the end.
  fast.pitch = 2;
  fast.Play();
  const std::vector<float> resampled = mixer.Mix(scene, 3);
  EXPECT_FLOAT_EQ(resampled[0], 0.0f);
  EXPECT_FLOAT_EQ(resampled[1], 0.4f);
  EXPECT_FLOAT_EQ(resampled[2], 0.0f) << "a one-shot at double speed is over in half the time";
}

TEST_F(Mixing, SumsSourcesWithoutLeavingTheRange) {
  AddSource({0.8f, -0.8f}).Play();
  AddSource({0.8f, -0.8f}).Play();
  // The sums are 1.6 and -1.6, held to 1 and -1.
  EXPECT_EQ(mixer.Mix(scene, 2), (std::vector<float>{1, -1}));
  // Both objects carry this name and Find returns one of them. Deactivating it does not touch the
  // voices at once; the next Mix() drops its voice, so the count is still 2 before that call.
  scene.Find("sound")->SetActive(false);
  EXPECT_EQ(mixer.VoiceCount(), 2u);
  mixer.Mix(scene, 1);
  EXPECT_EQ(mixer.VoiceCount(), 1u) << "a deactivated source is not heard";
}

// Puts an odd-sized LIST chunk of 3 bytes between format and data. RIFF chunks are padded to an
// even length, so a reader that forgets the zero byte after "abc" would miss the "data" tag.
// Nothing is checked here, which lets tests describe formats the decoder refuses.
std::string Wave(uint16_t format, uint16_t channels, uint16_t bits, const std::string& data) {
  // Low byte first, as RIFF wants: 8000 is 0x1F40 and becomes 40 1F 00 00.
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  const uint32_t rate = 8000;
  std::string fmt = u16(format) + u16(channels) + u32(rate) + u32(rate * channels * bits / 8) +
                    u16(static_cast<uint16_t>(channels * bits / 8)) + u16(bits);
  std::string body = "WAVE" + std::string("fmt ") + u32(static_cast<uint32_t>(fmt.size())) + fmt + "LIST" + u32(3) +
                     "abc" + std::string(1, '\0') + "data" + u32(static_cast<uint32_t>(data.size())) + data;
  return "RIFF" + u32(static_cast<uint32_t>(body.size())) + body;
}

TEST(WaveFile, MixesStereoDownAndSkipsOtherChunks) {
  // Two frames of 16-bit stereo: (16384, 0) and (-32768, -32768).
  const std::string data{'\x00', '\x40', '\x00', '\x00', '\x00', '\x80', '\x00', '\x80'};
  const auto clip = Engine::WaveFile::Decode(Wave(1, 2, 16, data), "stereo.wav", "stereo");
  EXPECT_EQ(clip->sampleRate, 8000);
  // 16384 / 32768 = 0.5, averaged with the silent right channel gives 0.25; two full negatives
  // average to -1.
  EXPECT_EQ(clip->samples, (std::vector<float>{0.25f, -1.0f}));
}

TEST(WaveFile, RefusesWhatItCannotPlayNamingTheFile) {
  struct Case {
    std::string bytes;
    std::string reason;
  };
  // Source of the two truncated cases: without its last 2 bytes the data chunk still announces 4
  // but holds 2, and its first 12 bytes end right after "WAVE", before any chunk.
  const std::string whole = Wave(1, 1, 16, "abcd");
  const Case cases[] = {
      {"hello", "not a RIFF WAVE file"},
      {Wave(2, 1, 16, "ab"), "compressed format 2 is not supported"},
      {Wave(1, 1, 24, "abc"), "24-bit samples are not supported"},
      {Wave(1, 6, 16, "ab"), "6 channels are not supported"},
      {whole.substr(0, whole.size() - 2), "chunk 'data' runs past the end"},
      {whole.substr(0, 12), "no format chunk"},
  };
  for (const Case& c : cases) {
    try {
      Engine::WaveFile::Decode(c.bytes, "broken.wav", "broken");
      // Reached only when Decode accepts the bytes; without it such a case would pass unnoticed.
      ADD_FAILURE() << c.reason;
    } catch (const Engine::IoError& error) {
      EXPECT_NE(std::string(error.what()).find("'broken.wav'"), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
  }
}

}  // namespace

// The browser's music comes after the first frame: the clip is silent until its file is here,
// and a looping source started meanwhile plays it then.
TEST_F(Mixing, ASoundOnItsWayPlaysOnceItComes) {
  const ScratchRuntime folder;
  std::filesystem::create_directories(folder.File("sounds"));
  Engine::AssetDatabase& assets = scene.runtime().assets();
  assets.SetRoot(folder.Path().string());
  const std::string path = folder.File("sounds/late_music.wav");
  FakeAssetPackages& packages =
      FakeAssetPackages::GiveTo(scene.runtime(), [&path](const std::string& asked) { return asked == path; });
  const auto clip = assets.sounds().Load("late_music");
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->samples.empty());

  Engine::GameObject& object = scene.CreateObject("music");
  auto& source = object.AddComponent<AudioSource>();
  source.clip = clip;
  source.loop = true;
  source.playOnAwake = false;
  source.Play();
  // An empty looping clip must not count as finished, however many frames go by.
  for (int frame = 0; frame < 3; ++frame) scene.Step(0.1f);
  EXPECT_TRUE(source.isPlaying()) << "waits for its samples";
  EXPECT_EQ(mixer.Mix(scene, 2), (std::vector<float>{0, 0}));

  // Each 00 40 pair is 16384, or 0.5. The two samples are equal on purpose: the file runs at 8000
  // Hz and the mixer at 100, so the result is 0.5 wherever resampling and looping land. The file
  // is written before Arrive() announces it, and the clip object already handed out is the one
  // that fills.
  folder.Write("sounds/late_music.wav", Wave(1, 1, 16, std::string{0, 0x40, 0, 0x40}));
  packages.Arrive({path});
  EXPECT_EQ(clip->samples.size(), 2u);
  EXPECT_EQ(mixer.Mix(scene, 2), (std::vector<float>{0.5f, 0.5f}));
}
