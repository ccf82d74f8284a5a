/*
 * Checks how SDL events turn into the scene's pointer, back key and screen size and the platform's
 * quit request. Each test pushes events into SDL's own queue, calls platform.NewFrame to have them
 * taken over, and reads the result from scene.input() or the platform. Frames matter: presses and
 * releases are reported for the frame they are handed to, so some tests call NewFrame again
 * without new events.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "tests/render/OffscreenView.h"

namespace RenderTest {

using Input = OffscreenView;

// Takes window pixels counted from the top left, as SDL reports them.
void PushMouseButton(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = x;
  event.button.y = y;
  SDL_PushEvent(&event);
}

// Unlike the mouse, SDL gives finger positions as fractions of the window from 0 to 1, with y
// still pointing down.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  SDL_PushEvent(&event);
}

TEST_F(Input, LeftMouseButtonIsThePointerFromTheBottomLeft) {
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 10, 30);
  platform.NewFrame(scene);
  EXPECT_TRUE(scene.input().GetPointerDown());
  // SDL's y is turned over, since the scene measures from the bottom.
  EXPECT_EQ(scene.input().PointerPosition(), (Engine::Vec2{10, Height - 30}));
  EXPECT_EQ(scene.input().ScreenSize(), (Engine::Vec2{Width, Height}));

  PushMouseButton(SDL_MOUSEBUTTONUP, 12, 40);
  platform.NewFrame(scene);
  EXPECT_TRUE(scene.input().GetPointerUp());
  EXPECT_EQ(scene.input().PointerPosition(), (Engine::Vec2{12, Height - 40}));
}

TEST_F(Input, AClickWithinOneFrameStillPresses) {
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 5, 5);
  // Both events wait in the queue for one NewFrame. The release has to be held back until the next
  // one, or a quick tap would never be seen as a press.
  PushMouseButton(SDL_MOUSEBUTTONUP, 5, 5);
  platform.NewFrame(scene);
  EXPECT_TRUE(scene.input().GetPointerDown());
  platform.NewFrame(scene);
  EXPECT_TRUE(scene.input().GetPointerUp());
}

TEST_F(Input, OnlyTheFirstFingerDrives) {
  PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
  PushFinger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);
  platform.NewFrame(scene);
  EXPECT_TRUE(scene.input().GetPointer());
  // The view is 100 by 200: 0.5 x 100 = 50 across and (1 - 0.25) x 200 = 150 up.
  EXPECT_EQ(scene.input().PointerPosition(), (Engine::Vec2{50, 150}));

  PushFinger(SDL_FINGERUP, 8, 0.1f, 0.1f);
  PushFinger(SDL_FINGERMOTION, 7, 0.25f, 0.5f);
  platform.NewFrame(scene);
  EXPECT_TRUE(scene.input().GetPointer()) << "the second finger lifting changes nothing";
  EXPECT_EQ(scene.input().PointerPosition(), (Engine::Vec2{25, 100}));

  PushFinger(SDL_FINGERUP, 7, 0.25f, 0.5f);
  platform.NewFrame(scene);
  EXPECT_TRUE(scene.input().GetPointerUp());
}

TEST_F(Input, EscapeAndTheAndroidBackKeyAreTheBackKey) {
  for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
    platform.NewFrame(scene);
    EXPECT_TRUE(scene.input().BackKeyDown()) << key;
    platform.NewFrame(scene);
    EXPECT_FALSE(scene.input().BackKeyDown()) << "only in the frame it was pressed";
  }
}

TEST_F(Input, AResizedWindowIsTheNewScreenSize) {
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 300, 150);
  // Pushed after the resize and taken in by the same NewFrame, so the new height has to be known
  // before y is turned over: 150 - 30 = 120.
  PushMouseButton(SDL_MOUSEBUTTONDOWN, 10, 30);
  platform.NewFrame(scene);
  EXPECT_EQ(scene.input().ScreenSize(), (Engine::Vec2{300, 150}));
  EXPECT_EQ(scene.input().PointerPosition(), (Engine::Vec2{10, 120})) << "measured from the new bottom";
}

TEST_F(Input, ClosingTheWindowAsksToQuit) {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
  platform.NewFrame(scene);
  EXPECT_TRUE(platform.quitRequested());
}

}  // namespace RenderTest
