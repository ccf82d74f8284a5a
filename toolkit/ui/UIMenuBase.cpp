/*
 * Shows and hides a menu, keeping the controller's popup stack in step. Show activates the object
 * and pushes it; Hide pops it and either plays the "Hide" trigger or deactivates it at once. In
 * the animated case the object stays active until an animation event named "DisableNow" arrives.
 */
#include "toolkit/ui/UIMenuBase.h"

#include "platform/core/ui/CanvasGroup.h"
#include "toolkit/ui/UIMenusController.h"

namespace Kesta::Toolkit::UI {

void UIMenuBase::Show() {
  SetInteractable(true);
  // Comes before the triggers, because GetAnimParameter finds nothing while the animator's object
  // is inactive.
  gameObject().SetActive(true);
  if (toEnableOnShow) toEnableOnShow->SetActive(true);
  ResetTrigger("Hide");
  if (const auto show = GetAnimParameter("Show")) animator->SetTrigger(*show);
  onShow.Invoke(gameObject().name);
  if (menuController) menuController->PushPopup(this);
}

void UIMenuBase::Hide() {
  onHide.Invoke(gameObject().name);
  if (menuController) menuController->PopPopup(this);
  ResetTrigger("Show");
  // A parameter is found only when there is an animator, so the pointer needs no check of its own
  // here.
  if (const auto hide = GetAnimParameter("Hide")) {
    animator->SetTrigger(*hide);
    SetInteractable(false);
  } else {
    gameObject().SetActive(false);
  }
}

bool UIMenuBase::OnBack() {
  if (!hideOnBack) return false;
  Hide();
  return true;
}

void UIMenuBase::DisableNow() {
  gameObject().SetActive(false);
  // Undoes the block that an animated Hide put on the menu and clears hiding_.
  SetInteractable(true);
}

bool UIMenuBase::OnAnimationEvent(const Engine::AnimationEvent& event) {
  if (event.functionName != "DisableNow") return false;
  DisableNow();
  return true;
}

void UIMenuBase::OnInteraction(const std::string& interactionId) { onInteraction.Invoke(gameObject().name, interactionId); }

void UIMenuBase::ResetTrigger(const std::string& id) {
  if (const auto trigger = GetAnimParameter(id)) animator->ResetTrigger(*trigger);
}

std::optional<int> UIMenuBase::GetAnimParameter(const std::string& name) const {
  // Without a usable animator, or a parameter of that name, callers skip the trigger, and Hide
  // falls back to deactivating at once.
  if (!animator || !animator->gameObject().activeSelf()) return std::nullopt;
  for (const Engine::AnimatorControllerParameter& parameter : animator->parameters()) {
    if (parameter.name == name) return parameter.nameHash;
  }
  return std::nullopt;
}

void UIMenuBase::SetInteractable(bool interactable) {
  hiding_ = !interactable;
  // Every menu gets a group: its clips fade it, and while it hides it takes no second press.
  Engine::CanvasGroup* group = gameObject().GetComponent<Engine::CanvasGroup>();
  if (!group) group = &gameObject().AddComponent<Engine::CanvasGroup>();
  group->interactable = interactable;
}

}  // namespace Kesta::Toolkit::UI
