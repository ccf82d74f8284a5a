#pragma once
// The SDL platform backend: a window (or an offscreen surface) with an OpenGL ES 2 context, and
// the player's input fed to the scene once per frame; in a window, a game controller's rumble
// becomes the runtime's vibrator and the system browser its address opener. Init, NewFrame,
// Present, Shutdown.
#include <memory>
#include <string>

#include "platform/backends/sdl2/SdlRumble.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace Engine {

struct WindowSettings {
  bool offscreen = false;  // SDL's offscreen driver: draws without any display
  int width = 540;         // portrait 9:16
  int height = 960;
  std::string title = "Spotless City";
};

class SdlPlatform {
 public:
  SdlPlatform() = default;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;
  ~SdlPlatform();

  // Whether a window system is there to open a window on.
  static bool HasDisplay();
  // Logs SDL's reason and returns false when the window or the context cannot be made. In a window
  // the runtime (when given) gets the rumble and the opener until Shutdown; it outlives them.
  bool Init(const WindowSettings& settings, Runtime* runtime = nullptr);
  // Handles the pending events: pointer, back key, resizes, focus, quit; updates the scene's input.
  // Without feedPointer the caller feeds the pointer (a demo playing by itself).
  void NewFrame(Scene& scene, bool feedPointer = true);
  void Present();
  void Shutdown();

  bool quitRequested() const { return quitRequested_; }
  bool offscreen() const { return offscreen_; }
  // Framebuffer size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void UpdateSize();
  Vec2 FromWindow(int x, int y) const;

  Runtime* runtime_ = nullptr;
  SDL_Window* window_ = nullptr;
  std::shared_ptr<SdlRumble> rumble_;
  bool minimized_ = false;
  void* context_ = nullptr;
  bool offscreen_ = false;
  bool quitRequested_ = false;
  int width_ = 0;
  int height_ = 0;
  // The primary pointer: the left mouse button, or the first finger on a touch screen.
  bool pressed_ = false;
  bool pressedThisFrame_ = false;
  long long finger_ = -1;
  Vec2 position_;
  // SDL starts desktop windows with text input on; the first frame turns it off until a text box wants it.
  bool textInput_ = true;
};

}  // namespace Engine
