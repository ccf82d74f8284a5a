/*
 * Shows one sticker definition: Setup stores it and picks the picture, then Refresh or SetUnlocked
 * sets the animator state and the reward. Setup comes first, since both read the stored
 * definition.
 */
#include "game/screens/UIStickerSlot.h"

#include "game/meta/AppController.h"
#include "game/screens/MissingPicture.h"

void UIStickerSlot::Setup(std::shared_ptr<const StickerDefScript> def) {
  def_ = std::move(def);
  if (stickerImage && def_) {
    stickerImage->sprite = MissingPicture::OrPlaceholder(def_->sprite, "A sticker paying " + std::to_string(def_->rewards));
  }
}

void UIStickerSlot::Refresh(AppController& app) {
  // Without a definition the slot counts as not found.
  SetState(def_ && app.WasStickerFound(*def_) ? ANIM_STATE_ON : ANIM_STATE_OFF);
  if (lockLevelCounter) lockLevelCounter->Init(0);
  ShowRewards();
}

void UIStickerSlot::SetUnlocked() {
  SetState(ANIM_STATE_OFF);
  ShowRewards();
}

void UIStickerSlot::SetState(int state) {
  if (animator) animator->SetInteger(StateParameter, state);
}

void UIStickerSlot::ShowRewards() {
  if (rewardsCounter && def_) rewardsCounter->Init(def_->rewards);
}
