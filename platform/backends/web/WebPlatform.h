#pragma once
// The browser backend: the page's canvas with a WebGL 1 context (OpenGL ES 2 for the renderer),
// sized to the element and the screen's pixel ratio; touch (the first finger is the primary
// pointer), the mouse and Escape fed to the scene once per frame; a hidden page pauses the game.
// A phone may take the WebGL context away (webglcontextlost) and give it back later: both are told.
// Init, NewFrame, Shutdown; the browser calls the frame loop, so nothing here blocks.
#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace Engine {

class WebPlatform {
 public:
  WebPlatform() = default;
  WebPlatform(const WebPlatform&) = delete;
  WebPlatform& operator=(const WebPlatform&) = delete;
  ~WebPlatform();

  // canvas: the CSS selector of the page's canvas. Logs and returns false without WebGL.
  bool Init(const std::string& canvas);
  // Resizes the drawing buffer to the element, feeds pointer, back key, pause and focus.
  // Without feedPointer the caller feeds the pointer (a demo playing by itself).
  void NewFrame(Scene& scene, bool feedPointer = true);
  void Shutdown();

  // Drawing buffer size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }

  // What the page's events report (called from the event callbacks).
  void Press(bool pressed, double cssX, double cssY);
  void Move(double cssX, double cssY);
  void BackKey() { backKey_ = true; }
  void Visible(bool visible);
  // Called at once when the page is hidden (the tab closed or left), since no frame may follow.
  std::function<void()> onHidden;
  // Called when the context and everything made on the GPU are gone, and when a new context is
  // there (its resources to be made again).
  std::function<void()> onContextLost;
  std::function<void()> onContextRestored;
  // The finger that is the primary pointer, or -1.
  long primaryTouch = -1;
  bool mousePressed = false;

 private:
  void UpdateSize();

  std::string canvas_;
  int context_ = 0;
  int width_ = 0;
  int height_ = 0;
  double pixelRatio_ = 1;
  bool pressed_ = false;
  bool pressedThisFrame_ = false;
  Vec2 position_;
  bool backKey_ = false;
  bool visibilityChanged_ = false;
  bool visible_ = true;
};

}  // namespace Engine
