/*
 * Builds interface pieces on top of one another: Element makes an object with its rectangle, Label
 * and CaptionButton add their components to an Element, and Popup lays a panel over a backdrop.
 * Each builder returns the part a caller goes on working with. The scene owns the objects, so the
 * references last only as long as those do.
 */
#include "app/PanelParts.h"

#include "platform/core/AssetDatabase.h"
#include "platform/core/Image.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/RectTransform.h"
#include "toolkit/localization/LocalizedText.h"
#include "toolkit/localization/TextWrapper.h"

namespace PanelParts {

using Engine::GameObject;
using Engine::Vec2;

GameObject& Element(Engine::Scene& scene, const char* name, GameObject& parent, Vec2 position, Vec2 size,
                    Vec2 anchorMin, Vec2 anchorMax) {
  GameObject& object = scene.CreateObject(name, &parent);
  auto& rect = object.AddComponent<Engine::RectTransform>();
  // The anchors decide what the size means. With both at one point it is the element's own size;
  // with {0, 0} and {1, 1} it is added to the parent's, so a zero size fills the parent.
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return object;
}

Engine::UiText& Label(Engine::Scene& scene, const char* name, GameObject& parent, const std::string& key, float size,
                      Vec2 position, Vec2 box, bool bold) {
  GameObject& object = Element(scene, name, parent, position, box);
  auto& label = object.AddComponent<Engine::UiText>();
  label.fontSize = size;
  label.bold = bold;
  label.color = {0.16f, 0.2f, 0.3f, 1};
  // Text takes no presses, so a press on a caption reaches the button under it.
  label.raycastTarget = false;
  object.AddComponent<TextWrapper>();
  // Without a key no localising component is added that could replace text set in code.
  if (!key.empty()) object.AddComponent<Kesta::Toolkit::Localization::LocalizedText>().key = key;
  return label;
}

Engine::Button& CaptionButton(Engine::Scene& scene, const char* name, GameObject& parent, const std::string& key,
                              Vec2 position, Vec2 size, Engine::Color color) {
  GameObject& object = Element(scene, name, parent, position, size);
  auto& image = object.AddComponent<Engine::Image>();
  image.sprite = scene.runtime().assets().LoadSprite("ui_button");
  image.type = Engine::Image::Type::Sliced;
  image.color = color;
  auto& button = object.AddComponent<Engine::Button>();
  button.targetGraphic = &image;
  // One line, shrunk to keep clear of the button's rounded ends in every language.
  Engine::UiText& caption = Label(scene, "Label", object, key, 46, {0, 4}, {size.x - 50, size.y - 20}, true);
  caption.wrap = false;
  caption.autoSize = true;
  caption.minSize = 28;
  caption.maxSize = 46;
  caption.color = {1, 1, 1, 1};
  caption.font = "display";
  return button;
}

GameObject& Popup(Engine::Scene& scene, GameObject& root, Vec2 size) {
  // Made before the panel, so the panel lies on top of it.
  Element(scene, "Backdrop", root, {}, {}, {0, 0}, {1, 1}).AddComponent<Engine::Image>().color = {0, 0, 0, 0.55f};
  GameObject& panel = Element(scene, "Panel", root, {0, 0}, size);
  auto& background = panel.AddComponent<Engine::Image>();
  background.sprite = scene.runtime().assets().LoadSprite("ui_popup");
  background.type = Engine::Image::Type::Sliced;
  return panel;
}

GameObject& OverlayCanvas(Engine::Scene& scene, const char* name, int sortingOrder) {
  GameObject& root = scene.CreateObject(name);
  // Switched off before the canvas is added, so a half-built screen does not show. The caller
  // activates the root when it is wanted.
  root.SetActive(false);
  root.AddComponent<Engine::RectTransform>();
  root.AddComponent<Engine::Canvas>().sortingOrder = sortingOrder;
  return root;
}

}  // namespace PanelParts
