/*
 * Derives press and release edges by comparing the fed state with the previous one, and asks the
 * interface's hit test only when a press begins.
 */
#include "platform/core/Input.h"

namespace Engine {

void Input::FeedPointer(bool pressed, Vec2 position) {
  const bool wasHeld = pointer_.held;
  pointer_.down = pressed && !wasHeld;
  pointer_.up = !pressed && wasHeld;
  pointer_.held = pressed;
  if (pressed || pointer_.up) pointer_.position = position;
  if (pointer_.down) {
    pressTakenByInterface_ = TakenByInterface(position);
  } else if (!pressed && !pointer_.up) {
    pressTakenByInterface_ = false;
  }
}

}  // namespace Engine
