/*
 * Combines the enabled groups from an object up to the root, multiplying their alphas and
 * requiring every one to agree on the switches.
 */
#include "platform/core/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace Engine {

namespace {

// Calls visit on each enabled group from the object up, until one ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
  for (const GameObject* current = &object; current; current = current->parent()) {
    const CanvasGroup* group = current->GetComponent<CanvasGroup>();
    // A disabled group is passed over entirely, its ignoreParentGroups included.
    if (!group || !group->enabled()) continue;
    visit(*group);
    // Tested after the visit, so the group that cuts off its parents still counts itself.
    if (group->ignoreParentGroups) return;
  }
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
  float alpha = 1;
  // A group at 0.5 inside another at 0.5 shows the object at 0.25.
  ForEachGroup(object, [&](const CanvasGroup& group) { alpha *= group.alpha; });
  return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
  bool interactable = true;
  ForEachGroup(object, [&](const CanvasGroup& group) { interactable = interactable && group.interactable; });
  return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
  bool blocks = true;
  ForEachGroup(object, [&](const CanvasGroup& group) { blocks = blocks && group.blocksRaycasts; });
  return blocks;
}

}  // namespace Engine
