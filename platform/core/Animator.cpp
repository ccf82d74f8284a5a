#include "platform/core/Animator.h"

#include <algorithm>

namespace Engine {

void Animator::SetTrigger(const std::string& name) {
  pending_.push_back(name);
  fired_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { std::erase(pending_, name); }

bool Animator::GetBool(const std::string& name) const {
  const auto found = bools_.find(name);
  return found != bools_.end() && found->second;
}

int Animator::GetInteger(const std::string& name) const {
  const auto found = ints_.find(name);
  return found == ints_.end() ? 0 : found->second;
}

std::vector<std::string> Animator::TakeTriggers() {
  std::vector<std::string> taken;
  taken.swap(pending_);
  return taken;
}

}  // namespace Engine
