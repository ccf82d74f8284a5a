#include "platform/backends/sdl2/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/backends/sdl2/SdlUrlOpener.h"
#include "platform/core/Log.h"

namespace Engine {

SdlPlatform::~SdlPlatform() { Shutdown(); }

bool SdlPlatform::HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x11 && *x11) || (wayland && *wayland);
}

bool SdlPlatform::Init(const WindowSettings& settings, Runtime* runtime) {
  offscreen_ = settings.offscreen;
  if (offscreen_) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Offscreen runs (screenshots, tests, benchmarks) share the machine: the software rasteriser
    // draws on this thread instead of waiting each frame for one thread per core, which gives
    // steadier frames and less memory when the cores are busy. Set LP_NUM_THREADS to choose.
    setenv("LP_NUM_THREADS", "0", 0);
  }
  // Fingers are handled as fingers; SDL's copies of them as mouse events would count twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // The app handles quit signals itself (SIGHUP too, and in headless runs), saving before it goes.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error("Cannot start SDL video ({0}): {1}", offscreen_ ? "offscreen" : "window", SDL_GetError());
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);  // opaque interface parts hide what is behind them
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  int width = settings.width;
  int height = settings.height;
  SDL_Rect usable{};
  if (!offscreen_) {
    flags |= SDL_WINDOW_RESIZABLE;
    // A window taller or wider than the screen loses a part: shrink it, keeping its shape.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.w > 0) {
      const double scale = std::min({1.0, (usable.h * 0.9) / height, (usable.w * 0.9) / width});
      if (scale < 1) {
        const int asked[2] = {width, height};
        width = static_cast<int>(width * scale);
        height = static_cast<int>(height * scale);
        Log::Warning("A window of {0} x {1} does not fit this screen ({2} x {3}): it opens at {4} x {5}, the same shape",
                     asked[0], asked[1], usable.w, usable.h, width, height);
      }
    }
  }
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) {
    Log::Error("Cannot open the window ({0} x {1}): {2}", width, height, SDL_GetError());
    Shutdown();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    Log::Error("Cannot create an OpenGL ES 2 context: {0}", SDL_GetError());
    Shutdown();
    return false;
  }
  // Vertical sync paces the window; offscreen frames run as fast as they draw.
  SDL_GL_SetSwapInterval(offscreen_ ? 0 : 1);
  UpdateSize();
  if (!offscreen_ && runtime) {
    runtime_ = runtime;
    runtime_->SetUrlOpener(std::make_shared<SdlUrlOpener>());
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
      rumble_ = std::make_shared<SdlRumble>();
      rumble_->OpenFirst();
      runtime_->SetVibrator(rumble_);
    } else {
      Log::Warning("No game controllers, so no rumble: {0}", SDL_GetError());
    }
  }
  return true;
}

void SdlPlatform::Shutdown() {
  if (runtime_) {
    runtime_->SetUrlOpener(nullptr);
    runtime_->SetVibrator(nullptr);
    runtime_ = nullptr;
  }
  if (rumble_) {
    rumble_.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  if (context_) SDL_GL_DeleteContext(context_);
  context_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlPlatform::UpdateSize() {
  // Counted in pixels, which on a high-DPI screen can outnumber the window's points.
  SDL_GL_GetDrawableSize(window_, &width_, &height_);
}

Vec2 SdlPlatform::FromWindow(int x, int y) const {
  // Mouse positions come in window points, top-left origin; the game wants pixels from the bottom-left.
  int windowWidth = 0;
  int windowHeight = 0;
  // In a 540 x 960 window drawn at 1080 x 1920 both scales are 2, so the mouse at (100, 200) gives
  // (200, 1520). A window size of zero leaves the scale at 1 rather than dividing by zero.
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  const float scaleX = windowWidth > 0 ? static_cast<float>(width_) / static_cast<float>(windowWidth) : 1;
  const float scaleY = windowHeight > 0 ? static_cast<float>(height_) / static_cast<float>(windowHeight) : 1;
  return {static_cast<float>(x) * scaleX, static_cast<float>(height_) - static_cast<float>(y) * scaleY};
}

void SdlPlatform::NewFrame(Scene& scene, bool feedPointer) {
  bool backKey = false;
  std::string typed;
  pressedThisFrame_ = false;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (rumble_) rumble_->HandleEvent(event);
    switch (event.type) {
      case SDL_QUIT:
        quitRequested_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) scene.SetApplicationFocus(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) scene.SetApplicationFocus(false);
        // A minimised desktop window is the desktop's way of going to the background.
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimized_) {
          minimized_ = true;
          Log::Info("The window is minimised: the game pauses and saves");
          scene.SetApplicationPaused(true);
        }
        if (event.window.event == SDL_WINDOWEVENT_RESTORED && minimized_) {
          minimized_ = false;
          Log::Info("The window is back: the game goes on");
          scene.SetApplicationPaused(false);
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        scene.SetApplicationPaused(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        scene.SetApplicationPaused(false);
        break;
      case SDL_KEYDOWN:
        if (event.key.repeat == 0 &&
            (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
          backKey = true;
        }
        if (event.key.keysym.sym == SDLK_BACKSPACE) typed += '\b';
        if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) typed += '\n';
        break;
      case SDL_TEXTINPUT:
        typed += event.text.text;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && finger_ < 0) {
          pressed_ = true;
          pressedThisFrame_ = true;
          position_ = FromWindow(event.button.x, event.button.y);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && finger_ < 0) {
          pressed_ = false;
          position_ = FromWindow(event.button.x, event.button.y);
        }
        break;
      case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID && finger_ < 0) position_ = FromWindow(event.motion.x, event.motion.y);
        break;
      case SDL_FINGERDOWN:
        if (finger_ < 0 && !pressed_) {
          finger_ = static_cast<long long>(event.tfinger.fingerId);
          pressed_ = true;
          pressedThisFrame_ = true;
          position_ = {event.tfinger.x * static_cast<float>(width_), (1 - event.tfinger.y) * static_cast<float>(height_)};
        }
        break;
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        if (static_cast<long long>(event.tfinger.fingerId) == finger_) {
          position_ = {event.tfinger.x * static_cast<float>(width_), (1 - event.tfinger.y) * static_cast<float>(height_)};
          if (event.type == SDL_FINGERUP) {
            pressed_ = false;
            finger_ = -1;
          }
        }
        break;
      default:
        break;
    }
  }
  if (rumble_) rumble_->NewFrame(SDL_GetTicks64());
  Input& input = scene.input();
  input.SetScreenSize({static_cast<float>(width_), static_cast<float>(height_)});
  // A press released within the same frame still counts as a press for that frame.
  if (feedPointer) input.FeedPointer(pressed_ || pressedThisFrame_, position_);
  input.FeedBackKey(backKey);
  input.FeedTypedText(std::move(typed));
  // Text events (and a phone's on-screen keyboard) only while a text box is focused.
  if (input.TextInputWanted() != textInput_) {
    textInput_ = input.TextInputWanted();
    if (textInput_) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
}

void SdlPlatform::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace Engine
