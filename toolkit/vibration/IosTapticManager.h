#pragma once
// The iOS haptic feedback calls. No platform this game builds for has the iOS haptics plug-in, so
// they have no effect and IsSupport() is false.
namespace Kesta::Toolkit::Vibration {

enum class NotificationFeedback { Success = 0, Warning = 1, Error = 2 };
enum class ImpactFeedback { Light = 0, Medium = 1, Heavy = 2 };

class IosTapticManager {
 public:
  static void Notification(NotificationFeedback) {}
  static void Impact(ImpactFeedback) {}
  static void Selection() {}
  static bool IsSupport() { return false; }
};

}  // namespace Kesta::Toolkit::Vibration
