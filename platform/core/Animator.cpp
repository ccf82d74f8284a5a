/*
 * Steps a state machine through time and writes the current state's clip into the object tree.
 * Update hands the frame's delta to Advance, which restarts if the controller changed, tries one
 * transition, moves the state's time, samples the curves and then fires the events passed.
 * playing_ holds the controller that state_ was looked up in; when it differs from
 * runtimeAnimatorController, the next Advance begins again from the default state. Event handlers
 * may call back into the animator, so the playing code checks after them whether its state still
 * stands.
 */
#include "platform/core/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/AnimationEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace Engine {

namespace {

// The accessors return references, so their fallbacks need to outlive the call.
const std::vector<AnimatorControllerParameter> kNoParameters;
const std::string kNoState;

}  // namespace

// Takes over the settings and parameter values only. Pending triggers, the fired history and the
// reported problems start empty, and a null playing_ makes a copy that has a controller start from
// the default state.
Animator::Animator(const Animator& other)
    : ComponentT<Animator>(other),
      runtimeAnimatorController(other.runtimeAnimatorController),
      updateMode(other.updateMode),
      bools_(other.bools_),
      ints_(other.ints_) {}

// A trigger is set or not: setting it again before a transition uses it changes nothing.
void Animator::SetTrigger(const std::string& name) {
  if (std::find(pending_.begin(), pending_.end(), name) == pending_.end()) pending_.push_back(name);
  // At 64 entries the oldest 32 go in one batch, so the list is not shifted at each call.
  // firedCount_ is not lowered with it, which lets a reader still work out how many triggers are
  // new.
  if (fired_.size() >= 2 * FiredKept) fired_.erase(fired_.begin(), fired_.begin() + FiredKept);
  fired_.push_back(name);
  ++firedCount_;
}

// Only withdraws the pending trigger; the fired history and its count keep it.
void Animator::ResetTrigger(const std::string& name) { std::erase(pending_, name); }

void Animator::SetTrigger(int id) {
  // The first parameter with this hash is used; an unknown id, or no controller, changes nothing.
  for (const AnimatorControllerParameter& parameter : parameters()) {
    if (parameter.nameHash == id) return SetTrigger(parameter.name);
  }
}

void Animator::ResetTrigger(int id) {
  for (const AnimatorControllerParameter& parameter : parameters()) {
    if (parameter.nameHash == id) return ResetTrigger(parameter.name);
  }
}

// A value set here wins over the controller's default; a name known to neither reads as false.
bool Animator::GetBool(const std::string& name) const {
  const auto found = bools_.find(name);
  if (found != bools_.end()) return found->second;
  const AnimatorControllerParameter* parameter =
      runtimeAnimatorController ? runtimeAnimatorController->FindParameter(name) : nullptr;
  return parameter && parameter->defaultBool;
}

int Animator::GetInteger(const std::string& name) const {
  const auto found = ints_.find(name);
  if (found != ints_.end()) return found->second;
  const AnimatorControllerParameter* parameter =
      runtimeAnimatorController ? runtimeAnimatorController->FindParameter(name) : nullptr;
  return parameter ? parameter->defaultInt : 0;
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
  return runtimeAnimatorController ? runtimeAnimatorController->parameters : kNoParameters;
}

std::vector<std::string> Animator::TakeTriggers() {
  std::vector<std::string> taken;
  taken.swap(pending_);
  return taken;
}

const std::string& Animator::CurrentStateName() const { return state_ ? state_->name : kNoState; }

void Animator::Update() {
  const Time& time = scene().time();
  Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

// A re-enabled animator starts again from its default state.
void Animator::OnDisable() { playing_ = nullptr; }

void Animator::Restart() {
  // Set before entering a state, so that the comparison in Advance does not restart again on the
  // next frame.
  playing_ = runtimeAnimatorController;
  state_ = nullptr;
  Enter(playing_ ? playing_->DefaultState() : nullptr);
}

void Animator::ReplaceController(std::shared_ptr<const AnimatorController> controller) {
  const bool playing = playing_ && playing_ == runtimeAnimatorController;
  // A copy, not a reference: replacing playing_ below may free the old controller, and state_ and
  // its name with it.
  const std::string stateName = CurrentStateName();
  runtimeAnimatorController = std::move(controller);
  // Not started yet, or stopped: it starts afresh from the new one anyway.
  if (!playing) return;
  playing_ = runtimeAnimatorController;
  // A clip's paths may have changed.
  targets_.clear();
  const AnimatorState* same = playing_ ? playing_->FindState(stateName) : nullptr;
  if (same) {
    // Assigned without Enter, which would reset the time and fire the events already passed again.
    state_ = same;
  } else {
    Restart();
  }
}

void Animator::Enter(const AnimatorState* state) {
  state_ = state;
  stateTime_ = 0;
  // Below zero, so that an event authored at time 0 still counts as not fired.
  eventsFiredUpTo_ = -1;
}

void Animator::Advance(float seconds) {
  if (playing_ != runtimeAnimatorController) Restart();
  if (!state_) return;
  // At most one transition is taken per call, so a chain of them needs a call for each step. A
  // state entered here receives the whole of seconds at its own speed.
  TryTransition();
  const AnimationClip* clip = state_->clip.get();
  if (!clip) return;
  const AnimatorState* playingState = state_;
  const float length = clip->Length();
  stateTime_ += seconds * state_->speed;
  // With length 1, a time of 0.9 and a step of 0.3 give 1.2: events up to 1 fire, the time wraps
  // to 0.2, and the start of the clip then fires up to 0.2.
  if (clip->loop && length > 0 && stateTime_ >= length) {
    FireEvents(length);
    // The time may now belong to another state, so it must not be wrapped by this clip's length.
    if (state_ != playingState || !isActiveAndEnabled()) return;
    stateTime_ = std::fmod(stateTime_, length);
    eventsFiredUpTo_ = -1;
  } else if (!clip->loop) {
    stateTime_ = std::min(stateTime_, length);
  }
  // Before the events, so that handlers find the object as it looks at this time.
  Sample();
  FireEvents(stateTime_);
}

// The first transition in authored order that passes every test wins; one without conditions
// passes that test at once.
bool Animator::TryTransition() {
  for (const AnimatorTransition& transition : playing_->transitions) {
    if (!transition.FromAnyState() && transition.from != state_->name) continue;
    if (transition.hasExitTime) {
      const float length = state_->clip ? state_->clip->Length() : 0;
      // exitTime is a fraction of the clip: 0.75 of 2 s holds the transition back until 1.5 s. A
      // state with no clip or no length does not wait.
      if (length > 0 && stateTime_ < transition.exitTime * length) continue;
    }
    if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [&](const AnimatorCondition& condition) { return Holds(condition); })) {
      continue;
    }
    // A transition from every state does not restart the state it leads to, unless a trigger asks.
    const bool usesTrigger = std::any_of(transition.conditions.begin(), transition.conditions.end(), [&](const auto& c) {
      const AnimatorControllerParameter* parameter = playing_->FindParameter(c.parameter);
      return parameter && parameter->kind == AnimatorControllerParameterType::Trigger;
    });
    // Otherwise a bool that stays true would enter the same state again on every call.
    if (transition.FromAnyState() && transition.to == state_->name && !usesTrigger) continue;
    // Triggers are used up only by the transition taken; the tests above leave them pending for
    // others.
    for (const AnimatorCondition& condition : transition.conditions) {
      const AnimatorControllerParameter* parameter = playing_->FindParameter(condition.parameter);
      if (parameter && parameter->kind == AnimatorControllerParameterType::Trigger) {
        const auto used = std::find(pending_.begin(), pending_.end(), condition.parameter);
        if (used != pending_.end()) pending_.erase(used);
      }
    }
    Enter(playing_->FindState(transition.to));
    return true;
  }
  return false;
}

bool Animator::Holds(const AnimatorCondition& condition) const {
  const AnimatorControllerParameter* parameter = playing_->FindParameter(condition.parameter);
  // An unknown parameter blocks its transition.
  if (!parameter) return false;
  switch (parameter->kind) {
    case AnimatorControllerParameterType::Trigger:
      return std::find(pending_.begin(), pending_.end(), condition.parameter) != pending_.end();
    case AnimatorControllerParameterType::Bool:
      // If asks for true, and any other mode asks for false.
      return GetBool(condition.parameter) == (condition.kind == AnimatorConditionMode::If);
    case AnimatorControllerParameterType::Int: {
      const int value = GetInteger(condition.parameter);
      switch (condition.kind) {
        case AnimatorConditionMode::Equals: return value == condition.threshold;
        case AnimatorConditionMode::NotEqual: return value != condition.threshold;
        case AnimatorConditionMode::Greater: return value > condition.threshold;
        case AnimatorConditionMode::Less: return value < condition.threshold;
        default: return false;
      }
    }
  }
  return false;
}

void Animator::Sample() {
  const AnimationClip& clip = *state_->clip;
  for (const ClipCurve& curve : clip.curves) {
    GameObject* target = Target(curve.path);
    if (!target) {
      ReportOnce("path:" + curve.path, Format("Animation clip {0} on {1}: no object '{2}' below it; the curve is skipped",
                                              clip.name, gameObject().name, curve.path));
      continue;
    }
    if (!ApplyClipValue(*target, curve.target, curve.Evaluate(stateTime_))) {
      ReportOnce("property:" + curve.path + ":" + curve.property,
                 Format("Animation clip {0} on {1}: '{2}' has nothing that takes '{3}'; the curve is skipped", clip.name,
                        gameObject().name, target->name, curve.property));
    }
  }
}

void Animator::FireEvents(float upTo) {
  const AnimatorState* playingState = state_;
  for (const AnimationEvent& event : state_->clip->events) {
    if (event.time <= eventsFiredUpTo_ || event.time > upTo) continue;
    eventsFiredUpTo_ = event.time;
    FireEvent(event);
    // A handler that switched the object off or changed the state ends this frame's playing.
    if (!isActiveAndEnabled() || state_ != playingState || playing_ != runtimeAnimatorController) return;
  }
  // Moves the mark on even when no event was due, and never back.
  eventsFiredUpTo_ = std::max(eventsFiredUpTo_, upTo);
}

void Animator::FireEvent(const AnimationEvent& event) {
  // Collected before any call, so that a handler adding a component does not disturb the walk over
  // the list.
  std::vector<IAnimationEventReceiver*> receivers;
  for (const auto& component : gameObject().components()) {
    if (!component->isActiveAndEnabled()) continue;
    if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(component.get())) receivers.push_back(receiver);
  }
  bool handled = false;
  // The call stands left of the "or", so later receivers are still called once one has answered
  // true.
  for (IAnimationEventReceiver* receiver : receivers) handled = receiver->OnAnimationEvent(event) || handled;
  if (!handled) {
    ReportOnce("event:" + event.functionName,
               Format("Animation event {0} of clip {1} has no receiver on {2}", event.functionName, state_->clip->name,
                      gameObject().name));
  }
}

GameObject* Animator::Target(const std::string& path) {
  if (path.empty()) return &gameObject();
  if (const auto cached = targets_.find(path); cached != targets_.end()) {
    // An object that is gone falls through to a new search by name.
    if (GameObject* alive = cached->second.Get()) return alive;
  }
  GameObject* current = &gameObject();
  size_t start = 0;
  while (current && start <= path.size()) {
    // Without a further "/" the part runs to the end of the path. "Panel/Icon" gives "Panel" from
    // 0 to 5, then "Icon" from 6 to 10, and start becomes 11, which ends the loop.
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string part = path.substr(start, end - start);
    GameObject* next = nullptr;
    for (const auto& child : current->children()) {
      if (child->name == part) {
        next = child.get();
        break;
      }
    }
    current = next;
    start = end + 1;
  }
  // Failed searches are not remembered, so an object created later under this path is found.
  if (current) targets_[path] = current;
  return current;
}

void Animator::ReportOnce(const std::string& key, const std::string& message) {
  // insert tells whether the key is new. Callers prefix keys with the kind of problem, so a path
  // and an event of the same name are reported separately.
  if (reported_.insert(key).second) Log::Write(LogLevel::Error, message);
}

}  // namespace Engine
