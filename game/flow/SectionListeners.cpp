/*
 * Files event subscriptions under the instance id of their section, so they can be cancelled
 * together. Remove cancels one section's list and RemoveAll cancels them all; both then drop the
 * entries, so a repeated call finds nothing to do.
 */
#include "game/flow/SectionListeners.h"

#include "game/cleaning/CleanableSurface.h"
#include "platform/core/GameObject.h"

void SectionListeners::Add(const CleanableSurface& section, Engine::Subscription subscription) {
  bySection_[section.gameObject().GetInstanceID()].push_back(subscription);
}

void SectionListeners::Remove(const CleanableSurface& section) {
  const auto found = bySection_.find(section.gameObject().GetInstanceID());
  if (found == bySection_.end()) return;
  for (Engine::Subscription& subscription : found->second) subscription.Remove();
  bySection_.erase(found);
}

void SectionListeners::RemoveAll() {
  for (auto& [id, subscriptions] : bySection_) {
    for (Engine::Subscription& subscription : subscriptions) subscription.Remove();
  }
  bySection_.clear();
}
