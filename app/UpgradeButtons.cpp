/*
 * Builds the upgrade buttons as object trees from authored values. Load reads those values and
 * mends an unusable column count, BuildAll places the buttons in centred rows, and Build assembles
 * a single button. Build hands its parts to UIUpgradeButton, which holds the texts, and to
 * UpgradeButtonLook, which holds the panel, price, badge, label and lock. Inner parts are placed
 * by fractions of their parent, so they follow the authored button size.
 */
#include "app/UpgradeButtons.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/AuthoredValues.h"
#include "game/screens/UpgradeButtonLook.h"
#include "platform/core/Animator.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Image.h"
#include "platform/core/ui/Button.h"
#include "platform/core/ui/RectTransform.h"
#include "platform/core/ui/RichText.h"
#include "toolkit/localization/LocalizedText.h"
#include "toolkit/localization/TextWrapper.h"
#include "toolkit/ui/UIIncrementableCounter.h"

using Kesta::Toolkit::Localization::LocalizedText;
using Kesta::Toolkit::UI::UIIncrementableCounter;

UpgradeButtonsConf UpgradeButtonsConf::Load(const std::string& assetsRoot) {
  const std::string path = assetsRoot + "/" + FileName;
  UpgradeButtonsConf conf = LoadAuthoredValues<UpgradeButtonsConf>(path, "the upgrade buttons");
  if (conf.columns < 1) {
    Engine::Log::Error("{0}: field 'columns' needs at least 1; the buttons stand in one row", path);
    // As many columns as buttons gives a single row: five buttons give 5. The lower bound of 1
    // covers an empty list.
    conf.columns = std::max(1, static_cast<int>(conf.buttons.size()));
  }
  return conf;
}

namespace {

// A child element spanning the fractions [min, max] of its parent.
Engine::GameObject& Element(Engine::Scene& scene, Engine::GameObject& parent, const std::string& name, Engine::Vec2 min,
                            Engine::Vec2 max) {
  Engine::GameObject& object = scene.CreateObject(name, &parent);
  Engine::RectTransform& rect = object.AddComponent<Engine::RectTransform>();
  rect.SetAnchors(min, max);
  // With no extra size the element fills exactly the rectangle between its anchors. On a 330 by
  // 262 button, the title's 0.04 to 0.96 is 303.6 units wide.
  rect.SetSizeDelta({0, 0});
  return object;
}

Engine::RichText& Label(Engine::GameObject& object, float size, bool bold) {
  Engine::RichText& text = object.AddComponent<Engine::RichText>();
  text.fontSize = size;
  // The given size is the upper limit and half of it the lower: a 42 unit title may shrink to 21
  // to fit a long translation.
  text.maxSize = size;
  text.minSize = size / 2;
  text.autoSize = true;
  text.bold = bold;
  // The rounded display face for names and numbers.
  if (bold) text.font = "display";
  // Keeps the text from catching presses meant for the button's panel behind it.
  text.raycastTarget = false;
  // White on the card's light blue alone reads at 3.4 : 1; the dark outline gives every letter its backdrop.
  text.outlineWidth = bold ? 0.18f : 0.12f;
  text.outlineColor = {0.05f, 0.1f, 0.2f, 0.9f};
  return text;
}

// A label showing a localised key.
Engine::GameObject& KeyLabel(Engine::Scene& scene, Engine::GameObject& parent, const std::string& name, Engine::Vec2 min,
                             Engine::Vec2 max, const std::string& key, float size) {
  Engine::GameObject& object = Element(scene, parent, name, min, max);
  Label(object, size, true);
  object.AddComponent<TextWrapper>();
  object.AddComponent<LocalizedText>().key = key;
  return object;
}

// A picture keeping its proportions; left out (its load has said why) when it cannot be loaded.
bool Icon(Engine::Scene& scene, Engine::GameObject& parent, const std::string& name, Engine::Vec2 min, Engine::Vec2 max,
          const std::string& picture) {
  if (picture.empty()) return false;
  // Loaded before the element is created, so a failed load leaves no empty child behind. The
  // result tells the caller whether to leave room for the picture.
  std::shared_ptr<const Engine::Sprite> sprite = scene.runtime().assets().LoadSprite(picture);
  if (!sprite) return false;
  Engine::Image& image = Element(scene, parent, name, min, max).AddComponent<Engine::Image>();
  image.sprite = std::move(sprite);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return true;
}

UIIncrementableCounter& Counter(Engine::Scene& scene, Engine::GameObject& parent, const std::string& name, Engine::Vec2 min,
                                Engine::Vec2 max, const std::string& formatKey, float size) {
  Engine::GameObject& object = Element(scene, parent, name, min, max);
  Label(object, size, true);
  UIIncrementableCounter& counter = object.AddComponent<UIIncrementableCounter>();
  counter.text = &object.AddComponent<TextWrapper>();
  // An empty key makes an unlocalised counter with an empty format.
  counter.localized = !formatKey.empty();
  counter.strFormat = formatKey;
  return counter;
}

}  // namespace

namespace UpgradeButtons {

UIUpgradeButton& Build(Engine::Scene& scene, Engine::GameObject& parent, const UpgradeButtonConf& conf,
                       const UpgradeButtonsConf& look) {
  Engine::GameObject& root = scene.CreateObject(conf.name.empty() ? "UpgradeButton" : conf.name, &parent);
  // Sets the size only; BuildAll gives the position afterwards.
  root.AddComponent<Engine::RectTransform>().SetSizeDelta(look.size.Value());
  Engine::Image& panel = root.AddComponent<Engine::Image>();
  panel.sprite = scene.runtime().assets().LoadSprite(look.panelPicture);
  panel.type = Engine::Image::Type::Sliced;
  UIUpgradeButton& button = root.AddComponent<UIUpgradeButton>();
  button.type = conf.type;
  button.format = conf.formatKey;
  button.button = &root.AddComponent<Engine::Button>();
  // The panel is the graphic the button tints, and it also fills the whole root.
  button.button->targetGraphic = &panel;
  button.animator = &root.AddComponent<Engine::Animator>();

  // The button is split into bands by height: title from 0.68 up, level 0.5 to 0.68, value 0.32 to
  // 0.5, and the price row below 0.32.
  KeyLabel(scene, root, "Title", {0.04f, 0.68f}, {0.96f, 0.97f}, conf.titleKey, look.titleSize);
  // The stat's picture, when it has one, stands left of its level and value.
  const float textLeft = Icon(scene, root, "Icon", {0.04f, 0.32f}, {0.24f, 0.68f}, conf.icon) ? 0.24f : 0.05f;
  button.level = &Counter(scene, root, "Level", {textLeft, 0.5f}, {0.96f, 0.68f}, look.levelKey, look.valueSize);
  // A plain text without a counter; its format was stored in button.format above.
  Engine::GameObject& value = Element(scene, root, "Value", {textLeft, 0.32f}, {0.96f, 0.5f});
  Label(value, look.valueSize, false);
  button.value = &value.AddComponent<TextWrapper>();

  // Price, Free and Max occupy the same bottom band, so they would overlap if shown together.
  // UpgradeButtonLook receives all three.
  Engine::GameObject& price = Element(scene, root, "Price", {0.1f, 0.04f}, {0.9f, 0.32f});
  // The result is ignored: the cost starts at 0.28 even when the coin is left out, whereas the
  // Free text moves to the left edge without its picture.
  Icon(scene, price, "Coin", {0, 0.05f}, {0.28f, 0.95f}, look.coinPicture);
  button.cost = &Counter(scene, price, "Cost", {0.28f, 0}, {1, 1}, look.priceKey, look.priceSize);

  UpgradeButtonLook& lookComponent = root.AddComponent<UpgradeButtonLook>();
  lookComponent.upgradeButton = &button;
  lookComponent.panel = &panel;
  lookComponent.price = &price;
  Engine::GameObject& free = Element(scene, root, "Free", {0.05f, 0.04f}, {0.95f, 0.32f});
  const float freeLeft = Icon(scene, free, "Video", {0, 0.05f}, {0.26f, 0.95f}, look.videoPicture) ? 0.26f : 0;
  KeyLabel(scene, free, "Text", {freeLeft, 0}, {1, 1}, look.freeKey, look.priceSize);
  lookComponent.freeBadge = &free;
  lookComponent.maxLabel = &KeyLabel(scene, root, "Max", {0.05f, 0.04f}, {0.95f, 0.32f}, look.maxKey, look.priceSize);
  // Below the title, which stays readable; opaque, so the stats under it do not show through.
  Engine::GameObject& lock = Element(scene, root, "Lock", {0, 0}, {1, 0.66f});
  Engine::Image& shade = lock.AddComponent<Engine::Image>();
  // Reuses the panel's sprite, so the shade has the same sliced corners as the button.
  shade.sprite = panel.sprite;
  shade.type = Engine::Image::Type::Sliced;
  shade.color = look.lockColor.Value();
  // The shade covers the panel without taking its presses.
  shade.raycastTarget = false;
  const float lockTextLeft = Icon(scene, lock, "Padlock", {0.05f, 0.2f}, {0.27f, 0.8f}, look.lockPicture) ? 0.27f : 0.06f;
  KeyLabel(scene, lock, "Text", {lockTextLeft, 0.08f}, {0.96f, 0.92f}, look.lockedKey, look.valueSize);
  lookComponent.lock = &lock;
  // The values are matched by position: ready, unaffordable, free, max.
  lookComponent.colors = {look.readyColor.Value(), look.unaffordableColor.Value(), look.freeColor.Value(),
                          look.maxColor.Value()};
  // Shown as the state stands before the first refresh: nothing to buy yet.
  lock.SetActive(false);
  return button;
}

UpgradeButtonSet BuildAll(Engine::Scene& scene, Engine::GameObject& parent, const UpgradeButtonsConf& conf) {
  UpgradeButtonSet set;
  const int count = static_cast<int>(conf.buttons.size());
  // Guards the divisions below for a conf that did not come through Load.
  const int columns = std::max(1, conf.columns);
  // Rounds up, so 7 buttons in 3 columns make (7 + 2) / 3 = 3 rows. No buttons make 0 rows, and
  // the loop does not run.
  const int rows = (count + columns - 1) / columns;
  const Engine::Vec2 step{conf.size.x + conf.spacing.x, conf.size.y + conf.spacing.y};
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    // The last row may be shorter and is centred by its own count: with 7 buttons in 3 columns,
    // row 2 holds min(3, 7 - 6) = 1.
    const int inRow = std::min(columns, count - row * columns);
    const int column = i % columns;
    UIUpgradeButton& button = Build(scene, parent, conf.buttons[static_cast<size_t>(i)], conf);
    // Build has added the RectTransform, so it is there to be found. With the default step of 354
    // by 286, three buttons in a row stand at x -354, 0 and 354, and two rows stand at y 143 and
    // -143.
    button.gameObject().GetComponent<Engine::RectTransform>()->SetAnchoredPosition(
        {(static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * step.x,
         (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * step.y});
    set.all.push_back(&button);
    // A button that needs a cleaner is in both lists, as the same pointer.
    if (conf.buttons[static_cast<size_t>(i)].needsCleaner) set.needingCleaner.push_back(&button);
  }
  return set;
}

}  // namespace UpgradeButtons
