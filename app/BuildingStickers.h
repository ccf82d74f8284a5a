#pragma once
// The building stickers of the section backdrops, placed from assets/scene/building_stickers.json.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

struct BuildingStickerConf {
  // The city whose backdrop carries it ("<city>_bg").
  std::string city;
  std::string sticker;
  std::string picture;
  // In the backdrop's own units, from its centre.
  float x = 0;
  float y = 0;
  float scale = 1;

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("city", self.city);
    visit("sticker", self.sticker);
    visit("picture", self.picture);
    visit("x", self.x);
    visit("y", self.y);
    visit("scale", self.scale);
  }
};

struct BuildingStickersConf {
  static constexpr const char* FileName = "scene/building_stickers.json";
  std::vector<BuildingStickerConf> signs;

  static BuildingStickersConf Load(const std::string& assetsRoot);

  template <class Self, class Visit>
  static void VisitFields(Self& self, Visit& visit) {
    visit("signs", self.signs);
  }
};

namespace BuildingStickers {
// Adds the city's signs to its backdrop template, drawn just over the backdrop picture. A sign
// whose sticker or picture is missing is left out, with the error naming it.
void Place(Engine::Scene& scene, Engine::GameObject& backdrop, const std::string& city, const BuildingStickersConf& conf);
}  // namespace BuildingStickers
