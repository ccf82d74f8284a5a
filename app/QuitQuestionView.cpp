/*
 * Puts the question and its two buttons on a popup and returns them with the root; the caller
 * connects the presses and shows or hides the root.
 */
#include "app/QuitQuestionView.h"

#include "app/PanelParts.h"

using namespace PanelParts;

QuitQuestionView::Parts QuitQuestionView::Build(Engine::Scene& scene) {
  Engine::GameObject& root = OverlayCanvas(scene, "QuitQuestion", SortingOrder);
  Engine::GameObject& panel = Popup(scene, root, {800, 480});
  Label(scene, "Question", panel, "quit.question", 72, {0, 110}, {700, 110}, true).font = "display";
  // Centres 340 apart leave a gap of 40 between the buttons.
  Engine::Button& yes = CaptionButton(scene, "Yes", panel, "quit.yes", {170, -110}, {300, 130}, {0.8f, 0.3f, 0.25f, 1});
  Engine::Button& no = CaptionButton(scene, "No", panel, "quit.no", {-170, -110}, {300, 130}, {0.2f, 0.45f, 0.8f, 1});
  return {root, yes, no};
}
