#pragma once
// The album a city at a time: each page holds one city's stickers, under the city's name and how
// many of them were found; the album's button wears a "new" mark while stickers found since the
// album was last opened wait to be seen.
#include <memory>
#include <string>

#include "game/definitions/SurfaceDef.h"
#include "game/screens/UIGridPages.h"
#include "game/screens/UIStickers.h"
#include "game/screens/UIToggleMenu.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "toolkit/localization/TextWrapper.h"

class AppController;

class UIAlbumCities final : public Engine::ComponentT<UIAlbumCities> {
 public:
  // The preferences key of how many found stickers the player has seen in the album.
  static constexpr const char* SeenKey = "Album.SeenStickers";

  Engine::Ref<AppController> app;
  Engine::Ref<UIStickers> stickers;
  Engine::Ref<UIGridPages> pages;
  // The album's panel: opening it shows what is new.
  Engine::Ref<UIToggleMenu> panel;
  Engine::Ref<TextWrapper> cityTitle;
  Engine::Ref<Engine::GameObject> newMark;

  // The city whose stickers the page shows (its first building), or none.
  std::shared_ptr<const SurfaceDef> CityOfPage(int page) const;

  void VisitRefs(Engine::RefVisitor& visit) override {
    visit(app);
    visit(stickers);
    visit(pages);
    visit(panel);
    visit(cityTitle);
    visit(newMark);
  }

 protected:
  void Update() override;

 private:
  int shownPage_ = -1;
  int shownFound_ = -1;
  int shownBuild_ = -1;
};
