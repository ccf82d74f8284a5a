/*
 * Assembles the promotion card as a tree of objects under one overlay canvas and hands the clip,
 * title, badges and tap button to a CrossPromoVideo on the panel. Build only wires the parts
 * together; the caller shows the returned root when it wants the card. The close button and Back
 * both switch that root off without destroying it, so the same card can be shown again.
 */
#include "app/CrossPromoCardView.h"

#include "app/PanelParts.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Image.h"
#include "platform/core/VideoPlayer.h"
#include "toolkit/crosspromo/CrossPromoVideo.h"
#include "toolkit/ui/UIBackClaim.h"

using namespace PanelParts;
using Kesta::Toolkit::CrossPromo::CrossPromoDef;
using Kesta::Toolkit::CrossPromo::CrossPromoVideo;

namespace {

// Both badges are built at the same spot, (0, -410), so one has to be hidden for the other to be
// read. The badge's picture ignores touches: it is a sign, not a button.
Engine::GameObject& Badge(Engine::Scene& scene, const char* name, Engine::GameObject& panel, const std::string& key) {
  Engine::GameObject& badge = Element(scene, name, panel, {0, -410}, {600, 100});
  auto& image = badge.AddComponent<Engine::Image>();
  image.sprite = scene.runtime().assets().LoadSprite("ui_button");
  image.type = Engine::Image::Type::Sliced;
  image.color = {0.13f, 0.14f, 0.17f, 1};
  image.raycastTarget = false;
  Label(scene, "Label", badge, key, 42, {0, 2}, {560, 84}, true).color = {1, 1, 1, 1};
  return badge;
}

}  // namespace

Engine::GameObject& CrossPromoCardView::Build(Engine::Scene& scene, const std::string& definition) {
  // The debug panel's "More games" button finds the card by this name, so the two must change
  // together.
  Engine::GameObject& root = OverlayCanvas(scene, "CrossPromoCard", SortingOrder);
  Engine::GameObject& panel = Popup(scene, root, {760, 1240});
  Label(scene, "Heading", panel, "crosspromo.more", 64, {0, 540}, {680, 90}, true).font = "display";

  // The clip, 270 x 480 shown at twice its size; a tap on it opens the game's page.
  Engine::GameObject& screen = Element(scene, "Video", panel, {0, 90}, {405, 720});
  // One image does two jobs: the player shows the clip in it and the button uses it as its target
  // graphic.
  auto& picture = screen.AddComponent<Engine::Image>();
  auto& tap = screen.AddComponent<Engine::Button>();
  tap.targetGraphic = &picture;
  auto& player = screen.AddComponent<Engine::VideoPlayer>();
  player.targetImage = &picture;

  auto& promo = panel.AddComponent<CrossPromoVideo>();
  promo.def = scene.runtime().assets().Load<CrossPromoDef>(definition);
  promo.button = &tap;
  promo.videoPlayer = &player;
  Engine::UiText& title = Label(scene, "GameTitle", panel, "", 48, {0, -315}, {680, 70}, true);
  title.font = "display";
  // The title is passed on as the wrapper that sits beside the UiText, not as the text itself.
  promo.tilte = title.gameObject().GetComponent<TextWrapper>();
  promo.androidBadge = &Badge(scene, "AndroidBadge", panel, "crosspromo.store.android");
  promo.iosBadge = &Badge(scene, "IosBadge", panel, "crosspromo.store.ios");

  Engine::GameObject* card = &root;
  CaptionButton(scene, "Close", panel, "crosspromo.close", {0, -540}, {340, 132}, GreyButton)
      .onClick.AddListener([card] { card->SetActive(false); });
  root.AddComponent<Kesta::Toolkit::UI::UIBackClaim>().onBack = [card] { card->SetActive(false); };
  return root;
}
