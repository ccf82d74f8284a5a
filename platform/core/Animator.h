#pragma once
// Plays an animator controller: triggers, bools and ints drive its transitions, the current
// state's clip is sampled into the object and the objects below it, and the clip's events call the
// object's IAnimationEventReceiver components. Runs on unscaled time unless told otherwise, so the
// interface animates during a pause. Without a controller it only keeps the parameters and the
// triggers fired, for whoever reads them.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Engine {

class GameObject;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator final : public ComponentT<Animator> {
 public:
  Animator() = default;
  Animator(const Animator& other);

  std::shared_ptr<const AnimatorController> runtimeAnimatorController;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::UnscaledTime;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value) { ints_[name] = value; }
  int GetInteger(const std::string& name) const;
  // By name hash (StringToHash), for parameters of the controller.
  void SetTrigger(int id);
  void ResetTrigger(int id);

  // The controller's parameters, in authored order; none without a controller.
  const std::vector<AnimatorControllerParameter>& parameters() const;

  // The triggers set lately, oldest first (at least the last FiredKept), and how many were ever set:
  // a reader keeps the count it has seen; a run of days must not keep every trigger.
  static constexpr size_t FiredKept = 32;
  const std::vector<std::string>& firedTriggers() const { return fired_; }
  uint64_t firedCount() const { return firedCount_; }
  // The triggers set and not yet used by a transition; taking them clears them.
  std::vector<std::string> TakeTriggers();

  // The state playing ("" before the first frame or without a controller) and its time in seconds.
  const std::string& CurrentStateName() const;
  float CurrentStateTime() const { return stateTime_; }
  // Runs the machine for seconds: transitions, then the clip and its events.
  void Advance(float seconds);
  // Another version of its controller (read again by a game watching its files): the state of the
  // same name goes on from where it was, parameters kept; without one the new default state starts.
  void ReplaceController(std::shared_ptr<const AnimatorController> controller);

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Restart();
  void Enter(const AnimatorState* state);
  bool TryTransition();
  bool Holds(const AnimatorCondition& condition) const;
  void Sample();
  void FireEvents(float upTo);
  void FireEvent(const AnimationEvent& event);
  GameObject* Target(const std::string& path);
  // Logs a problem the first time it is met on this animator.
  void ReportOnce(const std::string& key, const std::string& message);

  std::map<std::string, bool> bools_;
  std::map<std::string, int> ints_;
  std::vector<std::string> pending_;
  std::vector<std::string> fired_;
  uint64_t firedCount_ = 0;

  // Playing state (not copied).
  std::shared_ptr<const AnimatorController> playing_;
  const AnimatorState* state_ = nullptr;
  float stateTime_ = 0;
  float eventsFiredUpTo_ = -1;
  std::map<std::string, Ref<GameObject>> targets_;
  std::set<std::string> reported_;
};

}  // namespace Engine
