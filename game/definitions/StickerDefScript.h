#pragma once
// A collectible sticker. Its identity is the name of its picture.
#include <cstdint>
#include <memory>
#include <string>

#include "game/definitions/Rarity.h"
#include "platform/core/AssetValidation.h"
#include "platform/core/Sprite.h"

class StickerDefScript {
 public:
  // Currency paid each time a sticker of this definition is found.
  int32_t rewards = 0;
  std::shared_ptr<const Engine::Sprite> sprite;
  Rarity rarity = Rarity::COMMON;

  // Two definitions sharing a picture are the same sticker.
  std::string ID() const { return sprite ? sprite->name : std::string(); }

  void Validate(Engine::AssetValidation& check) const {
    check.Require(rewards >= 0, "rewards", "must not be negative");
    check.Require(IsKnownRarity(rarity), "rarity", UnknownRarityProblem);
  }

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("rewards", self.rewards);
    visit("sprite", self.sprite);
    visit("rarity", self.rarity);
  }
};
