/*
 * Hangs a city's signs on its backdrop as child objects. The authored list holds the signs of
 * every city together, so Place picks out those of the city it is given, loads each one's sticker
 * and picture, and gives the new object a renderer, the sticker and a glow.
 */
#include "app/BuildingStickers.h"

#include "app/AuthoredValues.h"
#include "game/meta/BuildingSticker.h"
#include "game/meta/BuildingStickerGlow.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/Transform.h"

BuildingStickersConf BuildingStickersConf::Load(const std::string& assetsRoot) {
  return LoadAuthoredValues<BuildingStickersConf>(assetsRoot + "/" + FileName, "the building stickers");
}

namespace BuildingStickers {

void Place(Engine::Scene& scene, Engine::GameObject& backdrop, const std::string& city, const BuildingStickersConf& conf) {
  const Engine::SpriteRenderer* picture = backdrop.GetComponent<Engine::SpriteRenderer>();
  for (const BuildingStickerConf& sign : conf.signs) {
    // The names must match exactly; a city that no sign names gets nothing, and no error is
    // logged.
    if (sign.city != city) continue;
    std::shared_ptr<const StickerDefScript> sticker = scene.runtime().assets().Load<StickerDefScript>(sign.sticker);
    std::shared_ptr<const Engine::Sprite> sprite = scene.runtime().assets().LoadSprite(sign.picture);
    if (!sticker || !sprite) {
      Engine::Log::Error("Building sticker '{0}' of {1} is left out: its sticker or picture '{2}' is missing",
                         sign.sticker, city, sign.picture);
      continue;
    }
    // As a child of the backdrop, the sign takes its position and scale in the backdrop's units
    // and moves with it.
    Engine::GameObject& object = scene.CreateObject("BuildingSticker_" + sign.sticker, &backdrop);
    object.transform().localPosition = {sign.x, sign.y, 0};
    object.transform().localScale = {sign.scale, sign.scale, 1};
    Engine::SpriteRenderer& renderer = object.AddComponent<Engine::SpriteRenderer>();
    renderer.sprite = sprite;
    // The sign shares the backdrop's layer, one order higher: a backdrop at order 3 puts its signs
    // at 4. A backdrop without a picture gives "Background" and 1.
    renderer.sortingLayerName = picture ? picture->sortingLayerName : "Background";
    renderer.sortingOrder = (picture ? picture->sortingOrder : 0) + 1;
    object.AddComponent<BuildingSticker>().sticker = sticker;
    object.AddComponent<BuildingStickerGlow>();
  }
}

}  // namespace BuildingStickers
