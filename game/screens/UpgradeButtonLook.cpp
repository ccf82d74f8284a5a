/*
 * Reads four flags from the upgrade button's animator on every update and restyles the button's
 * parts when they differ from the set applied last. An upgrade event only records a start time;
 * the same update then turns the elapsed time into a scale pulse.
 */
#include "game/screens/UpgradeButtonLook.h"

#include <cmath>

#include "platform/core/Scene.h"
#include "platform/core/ui/RectTransform.h"

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void UpgradeButtonLook::Start() {
  if (upgradeButton) {
    upgradeButton->onUpgrade.AddListener(*this, [this] { popStart_ = scene().time().unscaledTime; });
  }
}

void UpgradeButtonLook::Update() {
  if (!upgradeButton || !upgradeButton->animator) return;
  const Engine::Animator& animator = *upgradeButton->animator;
  const State state{animator.GetBool("ready"), animator.GetBool("free"), animator.GetBool("locked"), animator.GetBool("max")};
  // applied_ forces the first pass: four false flags equal the default shown_, so that state would
  // otherwise never reach the parts.
  if (!applied_ || !(state == shown_)) Apply(state);
  if (popStart_ < 0) return;
  Engine::RectTransform* rect = upgradeButton->gameObject().GetComponent<Engine::RectTransform>();
  const float t = popDuration > 0 ? static_cast<float>(scene().time().unscaledTime - popStart_) / popDuration : 1;
  if (t >= 1) popStart_ = -1;
  // Half a sine wave: with popScale 0.15 the scale rises from 1 to 1.15 at t = 0.5 and falls back.
  // The last step uses exactly 0, so the button ends at scale 1.
  const float grow = t >= 1 ? 0 : popScale * std::sin(t * 3.14159265f);
  if (rect) rect->SetLocalScale({1 + grow, 1 + grow});
}

void UpgradeButtonLook::Apply(const State& state) {
  shown_ = state;
  applied_ = true;
  if (panel) {
    panel->color = state.max ? colors.max : state.free ? colors.free : state.ready ? colors.ready : colors.unaffordable;
  }
  SetActive(maxLabel, state.max);
  SetActive(freeBadge, state.free && !state.max);
  SetActive(price, !state.free && !state.max);
  SetActive(lock, state.locked);
  if (upgradeButton->button) upgradeButton->button->interactable = !state.locked;
}
