#pragma once
// A call a clip makes at an authored time, and the components that answer such calls.
#include <string>

namespace Engine {

struct AnimationEvent {
  float time = 0;
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("time", self.time);
    visit("functionName", self.functionName);
    visit("stringParameter", self.stringParameter);
    visit("floatParameter", self.floatParameter);
    visit("intParameter", self.intParameter);
  }
};

// A component on an animator's object receives that animator's events by implementing this: it
// runs its handler named event.functionName and answers true, or answers false when it has none.
// A subclass adds handlers and hands the others to its base.
class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace Engine
