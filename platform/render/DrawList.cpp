/*
 * Builds one camera's draw list in two steps. A depth-first walk of the scene records the
 * drawables with their sort keys and files each mask under the object whose branch it affects;
 * finishing then sorts the records, resolves the mask groups and copies the items out. Groups wait
 * for the second step because a mask can come later in the hierarchy than a renderer it acts on.
 * The list holds plain pointers to scene components, so it is usable only while those live.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace Engine {

SortingLayers::SortingLayers(std::vector<std::string> namesBackToFront) : names_(std::move(namesBackToFront)) {
  const auto found = std::find(names_.begin(), names_.end(), "Default");
  if (found == names_.end()) {
    // A missing Default becomes the back-most layer and moves the others up: {"A", "B"} ranks
    // Default 0, A 1 and B 2.
    names_.insert(names_.begin(), "Default");
    defaultRank_ = 0;
  } else {
    defaultRank_ = static_cast<int>(found - names_.begin());
  }
}

int SortingLayers::Rank(const std::string& name) const {
  const auto found = std::find(names_.begin(), names_.end(), name);
  if (found != names_.end()) return static_cast<int>(found - names_.begin());
  if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
    // Remembering the name is what keeps a lookup repeated for many renderers from logging each
    // time; warned_ is mutable because the lookup is const.
    warned_.push_back(name);
    Log::Warning("Unknown sorting layer '{0}', drawn as Default", name);
  }
  return defaultRank_;
}

namespace {

struct Keyed {
  DrawItem item;
  int layerRank;
  int order;
  float depth;
  // Position in the walk, which settles ties in the other keys: a parent comes before its
  // children, and so is drawn behind them.
  size_t sequence;
};

class Collector {
 public:
  Collector(const Camera& camera, const SortingLayers& layers) : camera_(camera), layers_(layers) {}

  void Visit(const GameObject& object) {
    if (!object.activeInHierarchy()) return;
    // The camera's layer test covers this object's own renderers only. Children are visited either
    // way, since their layer may differ.
    if (Drawn(object)) {
      for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled()) continue;
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get())) {
          if (sprite->sprite) Add({sprite, nullptr, -1}, sprite->sortingLayerName, sprite->sortingOrder, object);
        } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(component.get())) {
          Add({nullptr, particles, -1}, particles->sortingLayerName, particles->sortingOrder, object);
        }
      }
    }
    // Masks act whatever the camera draws, so they are gathered on every object.
    for (const auto& component : object.components()) {
      if (!component->isActiveAndEnabled()) continue;
      if (const auto* mask = dynamic_cast<const SpriteMask*>(component.get())) {
        if (!mask->sprite) continue;
        // Filed under the parent, a mask reaches its siblings and everything below them; a mask on
        // a root object reaches just that object's own branch.
        const GameObject* scope = object.parent() ? object.parent() : &object;
        masksByScope_[scope].push_back(mask);
      }
    }
    for (const auto& child : object.children()) Visit(*child);
  }

  DrawList Finish() {
    std::stable_sort(keyed_.begin(), keyed_.end(), [](const Keyed& a, const Keyed& b) {
      if (a.layerRank != b.layerRank) return a.layerRank < b.layerRank;
      if (a.order != b.order) return a.order < b.order;
      // The greater z goes first, so that nearer items are painted over it.
      if (a.depth != b.depth) return a.depth > b.depth;
      return a.sequence < b.sequence;
    });
    DrawList list;
    for (Keyed& keyed : keyed_) {
      if (keyed.item.sprite && keyed.item.sprite->maskInteraction != SpriteMaskInteraction::None) {
        // The group stays -1 when no mask is in reach, the same value as for an unmasked renderer;
        // only maskInteraction tells the two apart.
        keyed.item.maskGroup = GroupOf(keyed.item.sprite->gameObject(), list);
      }
      keyed.item.layer = keyed.layerRank;
      list.items.push_back(keyed.item);
    }
    return list;
  }

 private:
  bool Drawn(const GameObject& object) const {
    // Shifting by a negative amount or by 32 and more is undefined, so such layers are refused
    // before the mask is tested.
    if (object.layer < 0 || object.layer > 31) return false;
    return (camera_.cullingMask & (1u << object.layer)) != 0;
  }

  void Add(DrawItem item, const std::string& layer, int order, const GameObject& object) {
    keyed_.push_back({item, layers_.Rank(layer), order, object.transform().position().z, keyed_.size()});
  }

  // The masks whose scope holds the object; renderers under the same masks share one group.
  int GroupOf(const GameObject& object, DrawList& list) {
    std::vector<const SpriteMask*> masks;
    for (const GameObject* scope = &object; scope; scope = scope->parent()) {
      const auto found = masksByScope_.find(scope);
      if (found != masksByScope_.end()) masks.insert(masks.end(), found->second.begin(), found->second.end());
    }
    if (masks.empty()) return -1;
    // Groups match only with the same masks in the same order. The walk upwards yields the nearest
    // scope first, so siblings under the same masks get equal lists and one index.
    const auto same = std::find(list.maskGroups.begin(), list.maskGroups.end(), masks);
    if (same != list.maskGroups.end()) return static_cast<int>(same - list.maskGroups.begin());
    list.maskGroups.push_back(std::move(masks));
    return static_cast<int>(list.maskGroups.size()) - 1;
  }

  const Camera& camera_;
  const SortingLayers& layers_;
  std::vector<Keyed> keyed_;
  std::unordered_map<const GameObject*, std::vector<const SpriteMask*>> masksByScope_;
};

}  // namespace

DrawList DrawList::Collect(const Scene& scene, const Camera& camera, const SortingLayers& layers) {
  Collector collector(camera, layers);
  // Templates sit under an inactive holder, so the activity check skips them.
  for (const auto& root : scene.roots()) collector.Visit(*root);
  return collector.Finish();
}

}  // namespace Engine
