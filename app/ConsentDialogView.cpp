#include "app/ConsentDialogView.h"

#include <string>

#include "platform/core/AssetDatabase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Image.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/EventSystem.h"
#include "platform/core/ui/RectTransform.h"
#include "platform/core/ui/UiText.h"
#include "toolkit/localization/LocalizedText.h"
#include "toolkit/localization/TextWrapper.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vec2;

GameObject& Element(Engine::Scene& scene, const char* name, GameObject& parent, Vec2 anchorMin, Vec2 anchorMax,
                    Vec2 position = {}, Vec2 size = {}) {
  GameObject& object = scene.CreateObject(name, &parent);
  auto& rect = object.AddComponent<RectTransform>();
  rect.SetAnchors(anchorMin, anchorMax);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return object;
}

// A label showing the text of a localisation key.
Engine::UiText& Label(Engine::Scene& scene, const char* name, GameObject& parent, const std::string& key, float size,
                      Vec2 position, Vec2 box, bool bold) {
  GameObject& object = Element(scene, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, position, box);
  auto& label = object.AddComponent<Engine::UiText>();
  label.fontSize = size;
  label.bold = bold;
  label.color = {0.16f, 0.2f, 0.3f, 1};
  label.raycastTarget = false;
  object.AddComponent<TextWrapper>();
  object.AddComponent<Kesta::Toolkit::Localization::LocalizedText>().key = key;
  return label;
}

Engine::Button& DialogButton(Engine::Scene& scene, const char* name, GameObject& panel, const std::string& key,
                             float x, Engine::Color color) {
  GameObject& object = Element(scene, name, panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, -230}, {340, 130});
  auto& image = object.AddComponent<Engine::Image>();
  image.sprite = Engine::AssetDatabase::LoadSprite("ui_button");
  image.type = Engine::Image::Type::Sliced;
  image.color = color;
  auto& button = object.AddComponent<Engine::Button>();
  button.targetGraphic = &image;
  Engine::UiText& label = Label(scene, "Label", object, key, 46, {0, 4}, {320, 110}, true);
  label.color = {1, 1, 1, 1};
  label.font = "display";
  return button;
}

}  // namespace

UIConsentDialog& ConsentDialogView::Build(Engine::Scene& scene) {
  if (!Engine::EventSystem::Current(scene)) scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
  GameObject& root = scene.CreateObject("ConsentDialog");
  root.SetActive(false);
  root.AddComponent<RectTransform>();
  root.AddComponent<Engine::Canvas>().sortingOrder = SortingOrder;

  // The backdrop catches every press, so nothing behind the question can be touched.
  GameObject& backdrop = Element(scene, "Backdrop", root, {0, 0}, {1, 1});
  backdrop.AddComponent<Engine::Image>().color = {0, 0, 0, 0.55f};

  GameObject& panel = Element(scene, "Panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 760});
  auto& background = panel.AddComponent<Engine::Image>();
  background.sprite = Engine::AssetDatabase::LoadSprite("ui_popup");
  background.type = Engine::Image::Type::Sliced;
  Label(scene, "Title", panel, "privacy.title", 68, {0, 270}, {800, 100}, true).font = "display";
  Engine::UiText& question = Label(scene, "Question", panel, "privacy.question", 40, {0, 40}, {800, 320}, false);
  question.autoSize = true;
  question.minSize = 24;
  question.maxSize = 40;

  auto& dialog = root.AddComponent<UIConsentDialog>();
  dialog.acceptButton = &DialogButton(scene, "Accept", panel, "privacy.accept", 190, {0.27f, 0.72f, 0.38f, 1});
  dialog.declineButton = &DialogButton(scene, "Decline", panel, "privacy.decline", -190, {0.55f, 0.58f, 0.64f, 1});
  return dialog;
}
