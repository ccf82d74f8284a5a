/*
 * Plays an effect with its animation, particles, sound and camera shake in a headless scene and
 * checks what each part received. The fixture provides a pools manager, an effect template and a
 * main camera with its own animator. Tests play copies of the template, never the template itself,
 * and read the triggers and play counts the copy recorded. The sound player is also tested alone,
 * for its lifetime and for the pitch it derives from a scale.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Camera.h"
#include "platform/core/Scene.h"
#include "toolkit/effects/FX.h"
#include "toolkit/effects/FXCamAnimator.h"
#include "toolkit/pooling/PoolsManager.h"

using namespace Engine;
using Kesta::Toolkit::FX;
using Kesta::Toolkit::FXCamAnimator;
using Kesta::Toolkit::SFX;
using Kesta::Toolkit::SFXInstance;
using Kesta::Toolkit::Pooling::PooledObject;
using Kesta::Toolkit::Pooling::PoolsManager;

namespace {

std::shared_ptr<AudioClip> Clip(const std::string& name, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  // The length is given as a number of samples, so 0.5 s becomes half of sampleRate. The cast
  // drops any fraction of a sample.
  clip->samples.resize(static_cast<size_t>(seconds * static_cast<float>(clip->sampleRate)));
  return clip;
}

class EffectsTest : public ::testing::Test {
 protected:
  EffectsTest() {
    GameObject& pools = scene.CreateObject("pools");
    pools.AddComponent<PoolsManager>().poolsContainer = &pools.transform();
    GameObject& fxObject = scene.CreateTemplate("Burst");
    fxObject.AddComponent<PooledObject>();
    fx = &fxObject.AddComponent<FX>();
    fx->animator = &fxObject.AddComponent<Animator>();
    fx->particles = &fxObject.AddComponent<ParticleSystem>();
    fx->soundFx.clip = Clip("pop", 0.5f);
    // The effect holds only the trigger's name and no reference to the camera. The trigger arrives
    // at the animator set on FXCamAnimator below.
    fx->cameraTrigger = "Shake";
    GameObject& cameraObject = scene.CreateObject("camera");
    cameraObject.tag = Camera::MainCameraTag;
    cameraObject.AddComponent<Camera>();
    cameraAnimator = &cameraObject.AddComponent<Animator>();
    cameraObject.AddComponent<FXCamAnimator>().animator = cameraAnimator;
  }

  Scene scene;
  HeadlessRunner runner{scene};
  FX* fx = nullptr;
  Animator* cameraAnimator = nullptr;
};

}  // namespace

TEST_F(EffectsTest, PlaysACopyAtTheSpawner) {
  GameObject& spawner = scene.CreateObject("wall");
  // Away from the origin, so that a copy left at the default position would be noticed.
  spawner.transform().localPosition = {3, 4, 0};
  FX* copy = fx->PlayInstance(&spawner.transform());
  EXPECT_TRUE(copy->gameObject().activeInHierarchy());
  EXPECT_EQ(copy->transform().parent(), &spawner.transform());
  EXPECT_EQ(copy->transform().position(), (Vec3{3, 4, 0}));
  // Comparing the whole list also proves that the trigger fired just once.
  EXPECT_EQ(copy->animator->firedTriggers(), std::vector<std::string>{"Play"});
  EXPECT_EQ(copy->particles->playCount(), 1);
  EXPECT_EQ(cameraAnimator->firedTriggers(), std::vector<std::string>{"Shake"});
  ASSERT_NE(copy->SfxInstance(), nullptr);
  EXPECT_EQ(copy->SfxInstance()->name(), "SFX_pop");
  // The static variant accepts a missing effect and returns null, so callers need no check of
  // their own.
  EXPECT_EQ(FX::TryPlayInstance(nullptr, &spawner.transform()), nullptr);
}

TEST_F(EffectsTest, WithoutSpawnerTheCopyStaysAtTheSceneOrigin) {
  FX* copy = fx->PlayNow();
  EXPECT_EQ(copy->transform().parent(), nullptr);
  EXPECT_EQ(copy->transform().position(), (Vec3{0, 0, 0}));
}

TEST_F(EffectsTest, SoundPlayerEndsWithItsClip) {
  GameObject& holder = scene.CreateObject("holder");
  SFX nothing;
  // With neither clip nor prefab there is nothing to play, and no empty player object may be left
  // under the holder.
  EXPECT_EQ(nothing.Play(holder.transform()), nullptr);
  EXPECT_TRUE(holder.children().empty());

  SFX sound;
  sound.clip = Clip("ding", 0.25f);
  // The player destroys itself, so the test holds a Ref, which turns false then, where a plain
  // pointer would dangle.
  Ref<SFXInstance> player(sound.Play(holder.transform()));
  ASSERT_TRUE(player);
  EXPECT_TRUE(player->audioSource->isPlaying());
  // Ten steps of 0.02 s reach 0.2 s, short of the 0.25 s clip. Ten more reach 0.4 s, and the
  // player is gone.
  runner.Run(10, 0.02f);
  EXPECT_TRUE(player);
  runner.Run(10, 0.02f);
  EXPECT_FALSE(player);

  GameObject& customObject = scene.CreateTemplate("Custom");
  customObject.AddComponent<AudioSource>().playOnAwake = false;
  SFX custom;
  // A custom prefab is enough to play without a clip, and the name then says so.
  custom.customPrefab = &customObject.AddComponent<SFXInstance>();
  EXPECT_EQ(custom.Play(holder.transform())->name(), "SFX_noclip");
}

TEST(SFXInstancePitch, ScalesSumTheirStepsWithWrapAround) {
  struct Case {
    const std::vector<int>* scale;
    int count;
    int semitones;
  };
  // Three major steps give 2 + 2 + 1 = 5 semitones. All seven give 12, so the eighth starts over
  // with 2 and makes 14. A negative count adds nothing.
  const Case cases[] = {{&SFXInstance::majorScale, 0, 0},      {&SFXInstance::majorScale, 3, 5},
                        {&SFXInstance::majorScale, 8, 14},     {&SFXInstance::majorScaleLoop, 7, -2},
                        {&SFXInstance::test, 4, 0},            {&SFXInstance::majorScale, -3, 0}};
  Scene scene;
  GameObject& object = scene.CreateObject("sound");
  auto& source = object.AddComponent<AudioSource>();
  auto& player = object.AddComponent<SFXInstance>();
  // One player serves every case, so it must not remove itself in between.
  player.autoDestroyOnEnd = false;
  for (const Case& c : cases) {
    player.RisingPitchShiftingScale(*c.scale, c.count);
    // Each semitone multiplies the pitch by 1.06, so 5 semitones give about 1.338. The pitch is
    // set afresh for each count and does not build on the case before.
    EXPECT_FLOAT_EQ(source.pitch, std::pow(1.06f, static_cast<float>(c.semitones))) << c.count;
  }
}
