#pragma once
// A cleanable surface (a wall of a city): its pictures, background, title and hidden stickers.
#include <memory>
#include <string>
#include <vector>

#include "game/definitions/StickerDefScript.h"
#include "platform/core/AssetValidation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Sprite.h"

class SurfaceDef {
 public:
  std::shared_ptr<const Engine::Sprite> surfaceSprite;
  // Its texture's size is the size of the surface's clean mask.
  std::shared_ptr<const Engine::Sprite> dirtSprite;
  // Template of the section background (carries the Background component).
  Engine::Ref<Engine::GameObject> bgPrefab;
  std::shared_ptr<const Engine::Sprite> thumbSprite;
  std::string title;
  std::vector<std::shared_ptr<const StickerDefScript>> stickers;

  std::string GetName() const { return title; }
  // The key of its name in the locale tables ("surface.paris_house"); `title` is the authored English.
  std::string TitleKey() const { return "surface." + displayId; }

  // The dirt picture is the clean mask: it must cover the wall pixel for pixel.
  void Validate(Engine::AssetValidation& check) const;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("displayId", self.displayId);
    visit("surfaceSprite", self.surfaceSprite);
    visit("dirtSprite", self.dirtSprite);
    visit("bgPrefab", self.bgPrefab);
    visit("thumbSprite", self.thumbSprite);
    visit("title", self.title);
    visit("stickers", self.stickers);
  }

 private:
  std::string displayId;
};
