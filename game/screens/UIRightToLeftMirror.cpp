/*
 * Keeps the listed rects flipped to match the writing direction of the current locale. Start
 * checks it once and again on each language change. Mirror is a toggle, so Follow calls it only
 * when the wanted direction differs from mirrored_; a second call would undo the first. Without a
 * manager or locale, left to right is assumed.
 */
#include "game/screens/UIRightToLeftMirror.h"

#include "platform/core/SystemLanguage.h"
#include "toolkit/localization/LocalizationManager.h"

using Kesta::Toolkit::Localization::LocalizationManager;

void UIRightToLeftMirror::Start() {
  Follow();
  if (LocalizationManager* manager = LocalizationManager::Instance(scene())) {
    manager->OnLangChanged.AddListener(*this, [this] { Follow(); });
  }
}

void UIRightToLeftMirror::Follow() {
  const LocalizationManager* manager = LocalizationManager::Instance(scene());
  const auto* locale = manager ? manager->CurrentLocale() : nullptr;
  const bool rightToLeft = locale && Engine::WritesRightToLeft(locale->language);
  if (rightToLeft != mirrored_) Mirror();
}

void UIRightToLeftMirror::Mirror() {
  mirrored_ = !mirrored_;
  auto swapSide = [](Engine::RectTransform& rect) {
    const Engine::Vec2 min = rect.anchorMin(), max = rect.anchorMax();
    // Reflecting swaps the two edges, so the new min comes from the old max: 0.1 to 0.3 becomes
    // 0.7 to 0.9.
    rect.SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
    rect.SetPivot({1 - rect.pivot().x, rect.pivot().y});
    rect.SetAnchoredPosition({-rect.anchoredPosition().x, rect.anchoredPosition().y});
  };
  for (const auto& rect : swapSides) {
    if (rect) swapSide(*rect);
  }
  for (const auto& rect : turnRound) {
    if (rect) rect->SetLocalRotation(rect->localRotation() + (mirrored_ ? 180.0f : -180.0f));
  }
}
