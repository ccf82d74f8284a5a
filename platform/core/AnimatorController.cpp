/*
 * Turns the text of an authored state machine into enums, hashes and checked names, and finds its
 * states and parameters. Prepare has to run before an Animator plays the controller, because
 * Animator compares the resolved kinds and enters a transition's target without a null check. The
 * lookups are linear and return the first match or null. Their pointers lead into the controller's
 * own vectors, so changing those vectors can invalidate them.
 */
#include "platform/core/AnimatorController.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/core/Log.h"

namespace Engine {

namespace {

constexpr std::pair<const char*, AnimatorControllerParameterType> kTypes[] = {
    {"trigger", AnimatorControllerParameterType::Trigger},
    {"bool", AnimatorControllerParameterType::Bool},
    {"int", AnimatorControllerParameterType::Int}};

constexpr std::pair<const char*, AnimatorConditionMode> kModes[] = {
    {"if", AnimatorConditionMode::If},         {"ifNot", AnimatorConditionMode::IfNot},
    {"equals", AnimatorConditionMode::Equals}, {"notEqual", AnimatorConditionMode::NotEqual},
    {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less}};

// Returns the table's end for unknown text, which callers must test before reading the entry. The
// match is exact, including case.
template <class Table>
auto Lookup(const Table& table, const std::string& text) {
  return std::find_if(std::begin(table), std::end(table), [&](const auto& known) { return text == known.first; });
}

const char* Named(const std::string& name) { return name.empty() ? "(unnamed)" : name.c_str(); }

}  // namespace

int StringToHash(const std::string& name) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : name) {
    // The cast keeps bytes above 127 from being sign-extended: 0xE9 enters as 233 and changes only
    // the low eight bits.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  // The top bit becomes the sign, so hashes can be negative; the empty name gives -2128831035.
  return static_cast<int>(hash);
}

void AnimatorController::Prepare() {
  std::erase_if(parameters, [&](AnimatorControllerParameter& parameter) {
    const auto type = Lookup(kTypes, parameter.type);
    if (type == std::end(kTypes)) {
      Log::Error("Animator controller {0}: parameter '{1}' has the unknown type '{2}'; it is ignored", Named(name),
                 parameter.name, parameter.type);
      return true;
    }
    parameter.kind = type->second;
    parameter.nameHash = StringToHash(parameter.name);
    return false;
  });
  // Parameters must be resolved first: this step checks each condition against its parameter's
  // kind, and a transition testing a parameter dropped above is dropped as well.
  std::erase_if(transitions, [&](AnimatorTransition& transition) { return !ResolveTransition(transition); });
  if (!defaultState.empty() && !FindState(defaultState)) {
    Log::Error("Animator controller {0}: no default state '{1}'; the first state is used", Named(name), defaultState);
    // Clearing the name makes DefaultState fall back to the first state.
    defaultState.clear();
  }
}

// Stops at the first problem, so a transition with several faults logs one error. Returning false
// makes Prepare erase it.
bool AnimatorController::ResolveTransition(AnimatorTransition& transition) const {
  const auto refuse = [&](const std::string& problem) {
    Log::Error("Animator controller {0}: the transition from '{1}' to '{2}' {3}; it is ignored", Named(name),
               transition.from, transition.to, problem);
    return false;
  };
  if (!transition.FromAnyState() && !FindState(transition.from)) return refuse("starts from an unknown state");
  if (!FindState(transition.to)) return refuse("leads to an unknown state");
  for (AnimatorCondition& condition : transition.conditions) {
    const AnimatorControllerParameter* parameter = FindParameter(condition.parameter);
    if (!parameter) return refuse("tests the unknown parameter '" + condition.parameter + "'");
    const auto mode = Lookup(kModes, condition.mode);
    if (mode == std::end(kModes)) return refuse("has the unknown condition mode '" + condition.mode + "'");
    condition.kind = mode->second;
    const bool numeric = condition.kind != AnimatorConditionMode::If && condition.kind != AnimatorConditionMode::IfNot;
    // An int takes the four comparisons, a bool takes "if" and "ifNot", and a trigger takes "if"
    // alone. So "greater" on a bool is refused here and never reaches Animator's Holds.
    const bool fits = parameter->kind == AnimatorControllerParameterType::Int
                          ? numeric
                          : condition.kind == AnimatorConditionMode::If ||
                                (condition.kind == AnimatorConditionMode::IfNot &&
                                 parameter->kind == AnimatorControllerParameterType::Bool);
    if (!fits) return refuse("tests '" + condition.parameter + "' with the mode '" + condition.mode + "' it cannot take");
  }
  return true;
}

const AnimatorState* AnimatorController::FindState(const std::string& stateName) const {
  const auto found = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == stateName; });
  return found == states.end() ? nullptr : &*found;
}

// Null only when there are no states at all; Animator then enters no state and stays idle.
const AnimatorState* AnimatorController::DefaultState() const {
  if (const AnimatorState* named = defaultState.empty() ? nullptr : FindState(defaultState)) return named;
  return states.empty() ? nullptr : &states.front();
}

const AnimatorControllerParameter* AnimatorController::FindParameter(const std::string& parameterName) const {
  const auto found = std::find_if(parameters.begin(), parameters.end(),
                                  [&](const AnimatorControllerParameter& p) { return p.name == parameterName; });
  return found == parameters.end() ? nullptr : &*found;
}

}  // namespace Engine
