/*
 * Assembles the privacy question on its own canvas and hands the two buttons to a UIConsentDialog
 * on the canvas root. No click is handled here; the caller gets the component back.
 */
#include "app/ConsentDialogView.h"

#include "app/PanelParts.h"

using namespace PanelParts;

UIConsentDialog& ConsentDialogView::Build(Engine::Scene& scene) {
  Engine::GameObject& root = OverlayCanvas(scene, "ConsentDialog", SortingOrder);
  // The backdrop catches every press, so nothing behind the question can be touched.
  Engine::GameObject& panel = Popup(scene, root, {900, 760});
  Label(scene, "Title", panel, "privacy.title", 68, {0, 270}, {800, 100}, true).font = "display";
  Engine::UiText& question = Label(scene, "Question", panel, "privacy.question", 40, {0, 40}, {800, 320}, false);
  // Translations differ in length, so the size may range from 24 to 40 to fit the box.
  question.autoSize = true;
  question.minSize = 24;
  question.maxSize = 40;

  auto& dialog = root.AddComponent<UIConsentDialog>();
  dialog.acceptButton = &CaptionButton(scene, "Accept", panel, "privacy.accept", {190, -230}, {340, 130},
                                       {0.27f, 0.72f, 0.38f, 1});
  // Centres 380 apart and widths of 340 leave a gap of 40.
  dialog.declineButton = &CaptionButton(scene, "Decline", panel, "privacy.decline", {-190, -230}, {340, 130},
                                        {0.55f, 0.58f, 0.64f, 1});
  return dialog;
}
