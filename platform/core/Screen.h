#pragma once
// The screen's orientation rules, which a phone backend applies, and the device's own
// auto-rotation setting as the platform reports it (a desktop has none and reads as off).
#include <functional>

namespace Engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

struct Screen {
  static inline bool autorotateToPortrait = true;
  static inline bool autorotateToPortraitUpsideDown = true;
  static inline bool autorotateToLandscapeLeft = true;
  static inline bool autorotateToLandscapeRight = true;
  static inline ScreenOrientation orientation = ScreenOrientation::Portrait;

  // Whether the player lets the device rotate the screen; a backend may install its reader.
  static inline std::function<bool()> deviceAutoRotationSetting = [] { return false; };
};

}  // namespace Engine
