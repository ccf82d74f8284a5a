/*
 * Fills a slot in two steps: Setup stores the definition and sets the picture, then Refresh asks
 * the controller whether the sticker was found and updates the animator, name and reward.
 * SetUnlocked shows the not-found look without asking. With no definition, Refresh falls back to
 * that same look and leaves the reward counter untouched.
 */
#include "game/screens/UIStickerSlot.h"

#include "game/meta/AppController.h"
#include "game/screens/MissingPicture.h"
#include "toolkit/localization/LocalizationManager.h"

void UIStickerSlot::Setup(std::shared_ptr<const StickerDefScript> def) {
  def_ = std::move(def);
  if (stickerImage && def_) {
    stickerImage->sprite = MissingPicture::OrPlaceholder(runtime().assets(), def_->sprite, "A sticker paying " + std::to_string(def_->rewards));
  }
}

std::string UIStickerSlot::NameKey(const StickerDefScript& sticker) {
  constexpr std::string_view prefix = "sticker_";
  const std::string id = sticker.ID();
  // Searching backwards from position 0 can match only at the start, so an id without the prefix
  // is kept whole: "tower" gives "sticker.tower".
  return "sticker." + (id.rfind(prefix, 0) == 0 ? id.substr(prefix.size()) : id);
}

void UIStickerSlot::Refresh(AppController& app) {
  const bool found = def_ && app.WasStickerFound(*def_);
  SetState(found ? ANIM_STATE_ON : ANIM_STATE_OFF);
  ShowName(found);
  if (lockLevelCounter) lockLevelCounter->Init(0);
  ShowRewards();
}

void UIStickerSlot::SetUnlocked() {
  SetState(ANIM_STATE_OFF);
  ShowName(false);
  ShowRewards();
}

void UIStickerSlot::SetState(int state) {
  if (animator) animator->SetInteger(StateParameter, state);
}

void UIStickerSlot::ShowName(bool found) {
  if (!nameText) return;
  nameText->SetText(found && def_ ? Kesta::Toolkit::Localization::LocalizationManager::LocalizeWithInstance(scene(), NameKey(*def_)) : "");
}

void UIStickerSlot::ShowRewards() {
  if (rewardsCounter && def_) rewardsCounter->Init(def_->rewards);
}
