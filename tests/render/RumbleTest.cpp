/*
 * Checks the rumble backend against a virtual SDL controller, so no hardware is needed. SDL passes
 * each motor command to a callback that appends it to a shared list, and the tests compare that
 * list with the expected strengths in order. The controller has to be attached before OpenFirst
 * can find it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/backends/sdl2/SdlRumble.h"

namespace {

std::vector<std::pair<Uint16, Uint16>> rumbles;

// Returning 0 tells SDL that the command succeeded.
int RecordRumble(void*, Uint16 low, Uint16 high) {
  rumbles.emplace_back(low, high);
  return 0;
}

// A virtual game controller whose motors write down what they are told.
class Rumble : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the subsystem starts, since SDL chooses its joystick drivers then.
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 6;
    desc.nbuttons = 15;
    desc.name = "Test Pad";
    desc.Rumble = RecordRumble;
    device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    // The list outlives each fixture, so commands from an earlier test are dropped here.
    rumbles.clear();
  }
  void TearDown() override {
    // Released while its controller and the SDL subsystem still exist.
    rumble.reset();
    SDL_JoystickDetachVirtual(device);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  int device = -1;
  std::unique_ptr<Engine::SdlRumble> rumble = std::make_unique<Engine::SdlRumble>();
};

TEST_F(Rumble, OneShotsDriveBothMotorsAtTheirStrength) {
  EXPECT_FALSE(rumble->HasVibrator());
  rumble->OpenFirst();
  ASSERT_TRUE(rumble->HasVibrator());
  rumble->OneShot(25, 64);
  rumble->OneShot(100, 128);
  rumble->OneShot(300, Engine::Vibrator::DefaultAmplitude);
  // The factor 257 stretches 0..255 over 16 bits: 255 becomes 65535 and 64 becomes 16448.
  const std::vector<std::pair<Uint16, Uint16>> expected = {
      {64 * 257, 64 * 257}, {128 * 257, 128 * 257}, {Engine::SdlRumble::DefaultStrength, Engine::SdlRumble::DefaultStrength}};
  EXPECT_EQ(rumbles, expected);
}

TEST_F(Rumble, WaveformsStepThroughTheirSegmentsFrameByFrame) {
  rumble->OpenFirst();
  rumble->NewFrame(1000);
  // Counted from 1000, the first pulse lasts until 1050, the pause until 1080 and the second pulse
  // until 1130. The frames at 1040, 1060 and 1090 fall into one each; 1200 and 1300 come after the
  // end.
  rumble->Waveform({0, 50, 30, 50}, {}, -1);  // pulse, pause, pulse
  rumble->NewFrame(1040);
  rumble->NewFrame(1060);
  rumble->NewFrame(1090);
  rumble->NewFrame(1200);
  rumble->NewFrame(1300);
  const Uint16 on = Engine::SdlRumble::DefaultStrength;
  // The empty pause first leaves the motors as they are (SDL sends only changes); nothing after the end.
  const std::vector<std::pair<Uint16, Uint16>> expected = {{on, on}, {0, 0}, {on, on}};
  EXPECT_EQ(rumbles, expected);
}

}  // namespace
