/*
 * Copies the device's rotation setting to all four directions on gaining focus, which picks up a
 * change made while the application was away.
 */
#include "toolkit/core/ScreenAutorotation.h"

#include "platform/core/Screen.h"

namespace Kesta::Toolkit {

void ScreenAutorotation::OnApplicationFocus(bool focused) {
  if (!focused) return;
  // An unset query counts as rotation not allowed.
  const bool allowed = Engine::Screen::deviceAutoRotationSetting && Engine::Screen::deviceAutoRotationSetting();
  Engine::Screen::autorotateToPortrait = allowed;
  Engine::Screen::autorotateToPortraitUpsideDown = allowed;
  Engine::Screen::autorotateToLandscapeLeft = allowed;
  Engine::Screen::autorotateToLandscapeRight = allowed;
  Engine::Screen::orientation = Engine::ScreenOrientation::AutoRotation;
}

}  // namespace Kesta::Toolkit
