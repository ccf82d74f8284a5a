#include "app/ConsentDialogView.h"

#include "app/PanelParts.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Image.h"

using namespace PanelParts;

UIConsentDialog& ConsentDialogView::Build(Engine::Scene& scene) {
  Engine::GameObject& root = OverlayCanvas(scene, "ConsentDialog", SortingOrder);
  // The backdrop catches every press, so nothing behind the question can be touched.
  Element(scene, "Backdrop", root, {}, {}, {0, 0}, {1, 1}).AddComponent<Engine::Image>().color = {0, 0, 0, 0.55f};

  Engine::GameObject& panel = Element(scene, "Panel", root, {0, 0}, {900, 760});
  auto& background = panel.AddComponent<Engine::Image>();
  background.sprite = Engine::AssetDatabase::LoadSprite("ui_popup");
  background.type = Engine::Image::Type::Sliced;
  Label(scene, "Title", panel, "privacy.title", 68, {0, 270}, {800, 100}, true).font = "display";
  Engine::UiText& question = Label(scene, "Question", panel, "privacy.question", 40, {0, 40}, {800, 320}, false);
  question.autoSize = true;
  question.minSize = 24;
  question.maxSize = 40;

  auto& dialog = root.AddComponent<UIConsentDialog>();
  dialog.acceptButton = &CaptionButton(scene, "Accept", panel, "privacy.accept", {190, -230}, {340, 130},
                                       {0.27f, 0.72f, 0.38f, 1});
  dialog.declineButton = &CaptionButton(scene, "Decline", panel, "privacy.decline", {-190, -230}, {340, 130},
                                        {0.55f, 0.58f, 0.64f, 1});
  return dialog;
}
