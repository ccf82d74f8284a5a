/*
 * Builds the privacy question on a canvas of its own and hands the parts that change or react to a
 * UIConsentDialog on the root. The back key is claimed there too and dismisses the dialog without
 * going through either button.
 */
#include "app/ConsentDialogView.h"

#include "app/PanelParts.h"
#include "toolkit/ui/UIBackClaim.h"

using namespace PanelParts;

UIConsentDialog& ConsentDialogView::Build(Engine::Scene& scene) {
  Engine::GameObject& root = OverlayCanvas(scene, "ConsentDialog", SortingOrder);
  // The backdrop catches every press, so nothing behind the question can be touched.
  Engine::GameObject& panel = Popup(scene, root, {900, 840});
  Label(scene, "Title", panel, "privacy.title", 68, {0, 310}, {800, 100}, true).font = "display";
  Engine::UiText& question = Label(scene, "Question", panel, "privacy.question", 40, {0, 85}, {800, 300}, false);
  // Long translations shrink from 40 down to 24 to fit the box.
  question.autoSize = true;
  question.minSize = 24;
  question.maxSize = 40;
  // It has no text key because the dialog receives this label below as its current answer.
  Engine::UiText& current = Label(scene, "Current", panel, "", 42, {0, -130}, {860, 100}, true);
  current.autoSize = true;
  current.minSize = 40;
  current.maxSize = 42;

  auto& dialog = root.AddComponent<UIConsentDialog>();
  dialog.currentAnswer = current.gameObject().GetComponent<TextWrapper>();
  dialog.acceptButton = &CaptionButton(scene, "Accept", panel, "privacy.accept", {190, -270}, {340, 130},
                                       GreenButton);
  dialog.declineButton = &CaptionButton(scene, "Decline", panel, "privacy.decline", {-190, -270}, {340, 130},
                                        GreyButton);
  // The callback holds a Ref and tests it, so a back key arriving after the dialog is gone does
  // nothing.
  Engine::Ref<UIConsentDialog> ref(&dialog);
  root.AddComponent<Kesta::Toolkit::UI::UIBackClaim>().onBack = [ref] {
    if (ref) ref->Dismiss();
  };
  return dialog;
}
