#pragma once
// Animation state machine parameters: triggers, bools and ints. The game sets them; a backend
// (or a test) reads them and the triggers fired.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace Engine {

// An authored animation controller asset, shared by name.
struct AnimatorController {
  std::string name;
};

class Animator final : public ComponentT<Animator> {
 public:
  std::shared_ptr<const AnimatorController> runtimeAnimatorController;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value) { ints_[name] = value; }
  int GetInteger(const std::string& name) const;

  // Every trigger ever set, in order.
  const std::vector<std::string>& firedTriggers() const { return fired_; }
  std::vector<std::string> TakeTriggers();

 private:
  std::map<std::string, bool> bools_;
  std::map<std::string, int> ints_;
  std::vector<std::string> pending_;
  std::vector<std::string> fired_;
};

}  // namespace Engine
