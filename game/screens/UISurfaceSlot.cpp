/*
 * Shows a city's definition in one slot. Setup stores the definition, sets the picture and title
 * and hooks up the press; Refresh then reads unlocking and sticker progress from the controller.
 * The title is also written again on enabling and on language changes, either of which may come
 * before Setup, so ShowTitle checks for a definition.
 */
#include "game/screens/UISurfaceSlot.h"

#include "game/meta/AppController.h"
#include "game/screens/MissingPicture.h"
#include "game/screens/SurfaceTitle.h"
#include "toolkit/localization/LocalizationManager.h"

void UISurfaceSlot::Setup(std::shared_ptr<const SurfaceDef> def, std::function<void()> onClick) {
  def_ = std::move(def);
  if (!def_) return;
  if (surfaceImage) {
    surfaceImage->sprite = MissingPicture::OrPlaceholder(runtime().assets(), def_->thumbSprite, "City '" + def_->title + "'");
  }
  ShowTitle();
  if (onClick && button) button->onClick.AddListener(*this, std::move(onClick));
}

void UISurfaceSlot::Start() {
  using Kesta::Toolkit::Localization::LocalizationManager;
  if (LocalizationManager* manager = LocalizationManager::Instance(scene())) {
    manager->OnLangChanged.AddListener(*this, [this] { ShowTitle(); });
  }
}

void UISurfaceSlot::OnEnable() { ShowTitle(); }

void UISurfaceSlot::ShowTitle() {
  if (def_ && title) title->SetText(LocalizedTitle(scene(), *def_));
}

void UISurfaceSlot::Refresh(AppController& app) {
  if (!def_) return;
  SetState(app.IsSurfaceUnlocked(*def_) ? ANIM_STATE_ON : ANIM_STATE_LOCKED);
  // Level indices count from 0 and players see them from 1: index 4 shows as 5.
  if (lockLevelCounter) lockLevelCounter->Init(app.GetSurfaceUnlockLevel(*def_) + 1);
  size_t found = 0;
  for (const auto& sticker : def_->stickers) found += sticker && app.WasStickerFound(*sticker) ? 1 : 0;
  const size_t count = def_->stickers.size();
  // With 3 of 4 stickers found the share is 0.75. A city without stickers gets a share of 1, which
  // also avoids dividing by zero, yet does not count as complete.
  const float share = count > 0 ? static_cast<float>(found) / static_cast<float>(count) : 1.0f;
  const bool complete = count > 0 && found == count;
  if (completionGauge) completionGauge->SetAnchorMin({0, share});
  if (completedObj) completedObj->SetActive(complete);
}

void UISurfaceSlot::SetUnlocked() { SetState(ANIM_STATE_ON); }

void UISurfaceSlot::SetState(int state) {
  if (animator) animator->SetInteger(StateParameter, state);
}
