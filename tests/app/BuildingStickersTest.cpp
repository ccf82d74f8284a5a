/*
 * Checks the stickers shown as signs on city backdrops: first the game's real assets, city by
 * city, then a small configuration made by hand for a sign whose picture does not exist.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/BuildingStickers.h"
#include "app/GameScene.h"
#include "game/meta/BuildingSticker.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Log.h"
#include "support/ScratchRuntime.h"

namespace {

// Every city's backdrop carries at least two signs, each naming a real sticker of that city.
TEST(BuildingStickers, EveryCityBackdropCarriesTwoOfItsOwnStickers) {
  ScratchRuntime data;
  // The capture starts before the game is assembled, so errors logged during assembly are caught
  // too.
  Engine::LogCapture log;
  Engine::Scene scene{data.runtime};
  GameScene::Assemble(scene);
  EXPECT_TRUE(log.Messages(Engine::LogLevel::Error).empty());
  for (const char* city :
       {"paris", "newyork", "tokyo", "amsterdam", "marrakech", "rio", "london", "rome", "istanbul", "sydney"}) {
    SCOPED_TRACE(city);
    const auto surface = scene.runtime().assets().Load<SurfaceDef>(std::string("surface_") + city);
    ASSERT_NE(surface, nullptr);
    ASSERT_TRUE(surface->bgPrefab);
    const auto signs = surface->bgPrefab->GetComponentsInChildren<BuildingSticker>(true);
    EXPECT_GE(signs.size(), 2u);
    // The city's stickers are spread over its buildings, which share the backdrop.
    std::vector<std::shared_ptr<const StickerDefScript>> cityStickers;
    // The empty suffix is the city's own surface. For Paris the names are surface_paris,
    // surface_paris_house, surface_paris_monument and surface_paris_landmark, and their stickers
    // are gathered into one list.
    for (const char* building : {"", "_house", "_monument", "_landmark"}) {
      const auto other = scene.runtime().assets().Load<SurfaceDef>(std::string("surface_") + city + building);
      ASSERT_NE(other, nullptr) << building;
      EXPECT_EQ(other->bgPrefab.Get(), surface->bgPrefab.Get()) << building;
      cityStickers.insert(cityStickers.end(), other->stickers.begin(), other->stickers.end());
    }
    for (const BuildingSticker* sign : signs) {
      bool ofThisCity = false;
      // Pointers are compared, so the sign must hold the very definition the surface lists, not
      // merely one with the same name.
      for (const auto& sticker : cityStickers) ofThisCity |= sticker == sign->sticker;
      EXPECT_TRUE(ofThisCity) << sign->gameObject().name;
    }
  }
}

TEST(BuildingStickers, ASignWithAMissingPictureIsLeftOutAndNamed) {
  Engine::LogCapture log;
  Engine::Scene scene;
  Engine::GameObject& backdrop = scene.CreateObject("bg");
  BuildingStickersConf conf;
  // The first sign belongs to Paris but its picture is missing; the second belongs to Tokyo.
  // Placing Paris must therefore leave the backdrop without children, for two different reasons.
  conf.signs = {{"paris", "sticker_croissant", "no_such_picture", 0, 0, 1}, {"tokyo", "sticker_sushi", "building_sushi", 0, 0, 1}};
  BuildingStickers::Place(scene, backdrop, "paris", conf);
  EXPECT_TRUE(backdrop.children().empty());
  // The message has to name the sticker, the city and the picture, so that the faulty entry can be
  // found from the log.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                           "Building sticker 'sticker_croissant' of paris is left out: its sticker or picture "
                           "'no_such_picture' is missing"));
}

}  // namespace
