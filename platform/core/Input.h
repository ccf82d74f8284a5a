#pragma once
// What the player does this frame, as the backend (or a test) reports it.
#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace Engine {

struct PointerState {
  bool down = false;   // went down this frame
  bool held = false;   // is down (including the frame it went down)
  bool up = false;     // went up this frame
  Vec2 position;       // screen pixels, origin bottom-left
};

class Input {
 public:
  const PointerState& Pointer() const { return pointer_; }
  bool GetPointerDown() const { return pointer_.down; }
  bool GetPointer() const { return pointer_.held; }
  bool GetPointerUp() const { return pointer_.up; }
  Vec2 PointerPosition() const { return pointer_.position; }
  bool BackKeyDown() const { return backKeyDown_; }
  // What the keyboard typed this frame, UTF-8, with "\b" for each backspace and "\n" for enter, in
  // the order pressed.
  const std::string& TypedText() const { return typedText_; }

  // Whether the current press began on the interface (a widget caught it); game input leaves such
  // presses alone. Decided when the press begins and kept until the frame after its release.
  bool PressTakenByInterface() const { return pressTakenByInterface_; }
  // Whether a press at that screen position would be the interface's.
  bool TakenByInterface(Vec2 position) const { return interfaceHitTest_ && interfaceHitTest_(position); }
  // The interface's event system installs its hit test here (nothing uninstalls it but itself).
  void SetInterfaceHitTest(std::function<bool(Vec2)> hitTest) { interfaceHitTest_ = std::move(hitTest); }

  Vec2 ScreenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 size) { screenSize_ = size; }

  // Feeding, once per frame before the frame runs: the pointer is pressed (or not) at a position.
  void FeedPointer(bool pressed, Vec2 position);
  void FeedBackKey(bool pressedThisFrame) { backKeyDown_ = pressedThisFrame; }
  void FeedTypedText(std::string typed) { typedText_ = std::move(typed); }
  // Whether a text box wants the keyboard (a phone or browser backend shows its on-screen one).
  bool TextInputWanted() const { return textInputWanted_; }
  void SetTextInputWanted(bool wanted) { textInputWanted_ = wanted; }
  // The scene's frame is over: what was typed in it is used up.
  void EndFrame() { typedText_.clear(); }

 private:
  PointerState pointer_;
  std::function<bool(Vec2)> interfaceHitTest_;
  bool pressTakenByInterface_ = false;
  bool backKeyDown_ = false;
  std::string typedText_;
  bool textInputWanted_ = false;
  Vec2 screenSize_{1080, 1920};
};

}  // namespace Engine
