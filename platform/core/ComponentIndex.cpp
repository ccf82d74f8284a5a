/*
 * Files components in one bucket per exact type and keeps, for each looked-up type, a list of the
 * buckets that match it. Add and List both bring buckets up to date through CatchUp, so a bucket
 * with components in it has been tested against every list.
 */
#include "platform/core/ComponentIndex.h"

#include <atomic>

#include "platform/core/Component.h"

namespace Engine {

namespace {
constexpr size_t npos = static_cast<size_t>(-1);
}  // namespace

size_t NewLookupId() {
  static std::atomic<size_t> next{0};
  return next++;
}

void ComponentIndex::Add(Component& component) {
  // typeid gives the most derived type here, which is why the component must be fully built. The
  // map's elements stay in place as it grows, so the pointers kept to buckets remain valid.
  ComponentBucket& bucket = buckets_[std::type_index(typeid(component))];
  component.indexBucket_ = &bucket;
  component.indexSlot_ = bucket.components_.size();
  bucket.components_.push_back(&component);
  CatchUp(bucket, component);
}

void ComponentIndex::Remove(Component& component) {
  ComponentBucket* bucket = component.indexBucket_;
  if (!bucket) return;
  // The last one takes the leaving one's slot.
  Component* last = bucket->components_.back();
  // If the leaving component is itself the last, it is written over itself and then popped.
  bucket->components_[component.indexSlot_] = last;
  last->indexSlot_ = component.indexSlot_;
  bucket->components_.pop_back();
  component.indexBucket_ = nullptr;
}

void ComponentIndex::CatchUp(ComponentBucket& bucket, const Component& sample) {
  // listsSeen_ marks where this bucket stopped: with 3 of 5 lists seen, only those at 3 and 4 are
  // tested, so no list gets the bucket twice.
  for (; bucket.listsSeen_ < lists_.size(); ++bucket.listsSeen_) {
    TypeList& list = lists_[bucket.listsSeen_];
    if (bucket.Matches(list.lookupId, list.test, sample)) list.buckets.push_back(&bucket);
  }
}

const std::vector<ComponentBucket*>& ComponentIndex::List(size_t lookupId, ComponentBucket::Test test) {
  if (lookupId < listByLookup_.size() && listByLookup_[lookupId] != npos) return lists_[listByLookup_[lookupId]].buckets;
  if (lookupId >= listByLookup_.size()) listByLookup_.resize(lookupId + 1, npos);
  listByLookup_[lookupId] = lists_.size();
  lists_.push_back({lookupId, test, {}});
  // An empty bucket has nothing to find; it is considered when a component comes into it again.
  for (auto& [type, bucket] : buckets_) {
    // Any component serves as the sample, since all in a bucket share one exact type.
    if (!bucket.components_.empty()) CatchUp(bucket, *bucket.components_.front());
  }
  return lists_.back().buckets;
}

}  // namespace Engine
