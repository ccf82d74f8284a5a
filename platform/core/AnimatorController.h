#pragma once
// An authored animation state machine: parameters (triggers, bools, ints), states playing clips,
// and transitions taken when their conditions hold. JSON: {"name", "parameters": [{"name",
// "type": "trigger"|"bool"|"int", "defaultBool", "defaultInt"}], "states": [{"name", "clip",
// "speed"}], "defaultState", "transitions": [{"from" (a state, or "" / "Any" for every state),
// "to", "conditions": [{"parameter", "mode": "if"|"ifNot"|"equals"|"notEqual"|"greater"|"less",
// "threshold"}], "hasExitTime", "exitTime" (fraction of the clip)}]}. Transitions are instant.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/AnimationClip.h"

namespace Engine {

enum class AnimatorControllerParameterType { Trigger, Bool, Int };
enum class AnimatorConditionMode { If, IfNot, Equals, NotEqual, Greater, Less };

struct AnimatorControllerParameter {
  std::string name;
  std::string type = "trigger";
  bool defaultBool = false;
  int defaultInt = 0;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("name", self.name);
    visit("type", self.type);
    visit("defaultBool", self.defaultBool);
    visit("defaultInt", self.defaultInt);
  }

  // Set by AnimatorController::Prepare.
  AnimatorControllerParameterType kind = AnimatorControllerParameterType::Trigger;
  int nameHash = 0;
};

struct AnimatorCondition {
  std::string parameter;
  std::string mode = "if";
  int threshold = 0;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("parameter", self.parameter);
    visit("mode", self.mode);
    visit("threshold", self.threshold);
  }

  AnimatorConditionMode kind = AnimatorConditionMode::If;
};

struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("from", self.from);
    visit("to", self.to);
    visit("conditions", self.conditions);
    visit("hasExitTime", self.hasExitTime);
    visit("exitTime", self.exitTime);
  }

  bool FromAnyState() const { return from.empty() || from == "Any"; }
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // none: the state holds still
  float speed = 1;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("name", self.name);
    visit("clip", self.clip);
    visit("speed", self.speed);
  }
};

struct AnimatorController {
  AnimatorController() = default;
  explicit AnimatorController(std::string controllerName) : name(std::move(controllerName)) {}

  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorState> states;
  // Empty takes the first state.
  std::string defaultState;
  std::vector<AnimatorTransition> transitions;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("name", self.name);
    visit("parameters", self.parameters);
    visit("states", self.states);
    visit("defaultState", self.defaultState);
    visit("transitions", self.transitions);
  }

  // After loading (or building in code): resolves names and kinds; drops, with one logged error
  // each, parameters of an unknown type and transitions naming an unknown state, parameter or mode.
  void OnEnable() { Prepare(); }
  void Prepare();

  const AnimatorState* FindState(const std::string& stateName) const;
  const AnimatorState* DefaultState() const;
  const AnimatorControllerParameter* FindParameter(const std::string& parameterName) const;

 private:
  bool ResolveTransition(AnimatorTransition& transition) const;
};

// The name hash animators identify parameters by.
int StringToHash(const std::string& name);

}  // namespace Engine
