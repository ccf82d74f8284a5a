/*
 * Collects browser events between frames and hands their sum to the scene once per frame. The
 * callbacks registered in Init get the platform as their user pointer and record the pointer, back
 * key and visibility in it; NewFrame passes these on and clears what counts for one frame only.
 * Hiding the page and losing or regaining the WebGL context are told to their handlers right away,
 * within the event.
 */
#include "platform/backends/web/WebPlatform.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/Log.h"

namespace Engine {

namespace {

WebPlatform& Of(void* user) { return *static_cast<WebPlatform*>(user); }

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* user) {
  WebPlatform& platform = Of(user);
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    // The event also lists fingers that are resting unchanged; only those that caused it matter
    // here.
    if (!touch.isChanged) continue;
    // The first finger down becomes the pointer and stays so until it lifts. A second finger is
    // ignored meanwhile, even if it moves.
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART && platform.primaryTouch < 0) {
      platform.primaryTouch = touch.identifier;
      platform.Press(true, static_cast<double>(touch.targetX), static_cast<double>(touch.targetY));
    } else if (touch.identifier == platform.primaryTouch) {
      if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        // Cancelling ends the touch like lifting does; otherwise the press would stay down and
        // primaryTouch would block later fingers.
        platform.Move(static_cast<double>(touch.targetX), static_cast<double>(touch.targetY));
      } else if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
        platform.primaryTouch = -1;
        platform.Press(false, static_cast<double>(touch.targetX), static_cast<double>(touch.targetY));
      }
    }
  }
  // Taken: the page must not scroll or zoom under the washer, nor make mouse events of it.
  return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* user) {
  WebPlatform& platform = Of(user);
  const double x = static_cast<double>(event->targetX);
  const double y = static_cast<double>(event->targetY);
  // Only the left button counts. Moves are let through because their button field says nothing
  // about which button is held.
  if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
    // Moves and releases are heard from the whole window, so this flag limits them to drags that
    // began on the canvas.
    platform.mousePressed = true;
    platform.Press(true, x, y);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEUP && platform.mousePressed) {
    platform.mousePressed = false;
    platform.Press(false, x, y);
  } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && platform.mousePressed) {
    platform.Move(x, y);
  }
  return EM_TRUE;
}

EM_BOOL OnKey(int /*type*/, const EmscriptenKeyboardEvent* event, void* user) {
  // Other keys are left to the page and the browser.
  if (std::strcmp(event->key, "Escape") != 0 && std::strcmp(event->key, "GoBack") != 0) return EM_FALSE;
  Of(user).BackKey();
  return EM_TRUE;
}

EM_BOOL OnVisibility(int /*type*/, const EmscriptenVisibilityChangeEvent* event, void* user) {
  Of(user).Visible(!event->hidden);
  return EM_FALSE;
}

EM_BOOL OnContextLost(int /*type*/, const void* /*reserved*/, void* user) {
  WebPlatform& platform = Of(user);
  if (platform.onContextLost) platform.onContextLost();
  // Taken: only a page that says so gets its context back.
  return EM_TRUE;
}

EM_BOOL OnContextRestored(int /*type*/, const void* /*reserved*/, void* user) {
  WebPlatform& platform = Of(user);
  if (platform.onContextRestored) platform.onContextRestored();
  return EM_TRUE;
}

}  // namespace

WebPlatform::~WebPlatform() { Shutdown(); }

bool WebPlatform::Init(const std::string& canvas) {
  canvas_ = canvas;
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_TRUE;  // opaque interface parts hide what lies behind them
  attributes.stencil = EM_TRUE;  // masked sprites
  attributes.antialias = EM_FALSE;
  // WebGL 1 is the browser's counterpart of OpenGL ES 2.
  attributes.majorVersion = 1;
  attributes.minorVersion = 0;
  context_ = emscripten_webgl_create_context(canvas_.c_str(), &attributes);
  // Failure comes back as zero or a negative error code, which Shutdown also takes to mean that
  // there is nothing to destroy.
  if (context_ <= 0) {
    Log::Error("The browser gave no WebGL context for {0} (error {1}): the game cannot draw here", canvas_, context_);
    return false;
  }
  emscripten_webgl_make_context_current(context_);
  UpdateSize();
  const char* target = canvas_.c_str();
  emscripten_set_touchstart_callback(target, this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(target, this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(target, this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(target, this, EM_TRUE, OnTouch);
  emscripten_set_mousedown_callback(target, this, EM_TRUE, OnMouse);
  // Moves and releases outside the canvas still belong to the drag.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
  emscripten_set_webglcontextlost_callback(target, this, EM_TRUE, OnContextLost);
  emscripten_set_webglcontextrestored_callback(target, this, EM_TRUE, OnContextRestored);
  return true;
}

// Matches the canvas's drawing buffer to its size on the page: 360 x 640 CSS pixels at a ratio of
// 2 give 720 x 1280. The ratio is held at 1 or more and each side at 1 pixel or more, so a
// collapsed canvas still has a valid size.
void WebPlatform::UpdateSize() {
  double cssWidth = 0;
  double cssHeight = 0;
  emscripten_get_element_css_size(canvas_.c_str(), &cssWidth, &cssHeight);
  pixelRatio_ = std::max(emscripten_get_device_pixel_ratio(), 1.0);
  const int width = std::max(1, static_cast<int>(std::lround(cssWidth * pixelRatio_)));
  const int height = std::max(1, static_cast<int>(std::lround(cssHeight * pixelRatio_)));
  // Setting a canvas's size clears it even when the size is the same, so unchanged frames stop
  // here.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  emscripten_set_canvas_element_size(canvas_.c_str(), width_, height_);
}

void WebPlatform::Press(bool pressed, double cssX, double cssY) {
  Move(cssX, cssY);
  pressed_ = pressed;
  // A tap that starts and ends between two frames still counts as a press.
  if (pressed) pressedThisFrame_ = true;
}

void WebPlatform::Move(double cssX, double cssY) {
  // CSS positions count down from the top, the game's pixels up from the bottom. At a ratio of 2
  // and a height of 1280, (100, 40) becomes (200, 1200).
  position_ = {static_cast<float>(cssX * pixelRatio_), static_cast<float>(height_ - cssY * pixelRatio_)};
}

void WebPlatform::Visible(bool visible) {
  visibilityChanged_ = true;
  visible_ = visible;
  // Called at once, not from NewFrame, because browsers hold back animation frames while a page is
  // hidden.
  if (!visible && onHidden) onHidden();
}

void WebPlatform::NewFrame(Scene& scene, bool feedPointer) {
  UpdateSize();
  // Only the latest state reaches the scene: a page hidden and shown again between two frames is
  // reported as visible.
  if (visibilityChanged_) {
    visibilityChanged_ = false;
    scene.SetApplicationFocus(visible_);
    scene.SetApplicationPaused(!visible_);
  }
  Input& input = scene.input();
  input.SetScreenSize({static_cast<float>(width_), static_cast<float>(height_)});
  if (feedPointer) input.FeedPointer(pressed_ || pressedThisFrame_, position_);
  // Cleared even when the caller feeds the pointer, so an old tap cannot surface in a later frame.
  pressedThisFrame_ = false;
  input.FeedBackKey(backKey_);
  backKey_ = false;
}

void WebPlatform::Shutdown() {
  // Makes a second call harmless, such as the destructor's after an explicit Shutdown.
  if (context_ <= 0) return;
  emscripten_webgl_destroy_context(context_);
  context_ = 0;
}

}  // namespace Engine
