// Every label of every screen layout (and of the privacy question) that shows a localised key, laid
// out in each shipped language in its box at each supported window shape: a translation too long for its box, or one that only fits by
// splitting a word, fails here instead of on a player's screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ConsentDialogView.h"
#include "app/ScreenLayout.h"
#include "platform/backends/gles2/GlesRenderer.h"
#include "platform/core/AssetDatabase.h"
#include "platform/core/Transform.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/RectTransform.h"
#include "platform/core/ui/TextGraphic.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/InterfaceFonts.h"
#include "platform/render/text/Utf8.h"
#include "platform/render/ui/CanvasMesh.h"
#include "toolkit/localization/LocalesList.h"
#include "toolkit/localization/LocalizationUtils.h"
#include "toolkit/localization/LocalizedText.h"

namespace {

using Kesta::Toolkit::Localization::LocalesList;
using Kesta::Toolkit::Localization::LocalizationUtils;
using Kesta::Toolkit::Localization::LocalizedText;

// Panels that start switched off would otherwise be missed when the canvas lists its graphics, so
// the whole subtree is switched on, parents before children.
void ActivateAll(Engine::GameObject& object) {
  object.SetActive(true);
  for (const auto& child : object.children()) ActivateAll(*child);
}

// Climbs until the parent carries a Canvas or there is no parent, so the canvas's own name is left
// out: canvas > hud > Title gives "hud/Title". It is used to name the label in a failure message.
std::string PathOf(const Engine::GameObject& object) {
  const Engine::Transform* parent = object.transform().parent();
  return parent && parent->gameObject().GetComponent<Engine::Canvas>() == nullptr
             ? PathOf(parent->gameObject()) + "/" + object.name
             : object.name;
}

// Counts and amounts in place of the placeholders: three digits, as a mid-game player sees.
std::string Filled(std::string text) {
  // The search resumes where the last replacement was made, which is enough because "888" cannot
  // form a new placeholder: "{0}/{0}" becomes "888/888". Other placeholders are left as they are.
  for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at)) text.replace(at, 3, "888");
  return text;
}

}  // namespace

// The window shapes the game supports: a tall phone, a phone, a tablet, a desktop lying down.
struct WindowShape {
  const char* name;
  Engine::Vec2 size;
  // GoogleTest finds this function through the argument's type and prints the shape's name in
  // place of its raw bytes.
  friend void PrintTo(const WindowShape& shape, std::ostream* out) { *out << shape.name; }
};

class LocalizedTextsFit : public ::testing::TestWithParam<WindowShape> {};

// The last argument turns the shape into the end of the test's name. GoogleTest accepts only
// letters, digits and underscores there, hence "tall_phone", and each name has to be unique.
INSTANTIATE_TEST_SUITE_P(Shapes, LocalizedTextsFit,
                         ::testing::Values(WindowShape{"tall_phone", {1080, 2520}}, WindowShape{"phone", {1080, 1920}},
                                           WindowShape{"tablet", {1536, 2048}}, WindowShape{"landscape", {1920, 1080}}),
                         [](const auto& shape) { return std::string(shape.param.name); });

// Measures without drawing: the layouts are built in a scene, their boxes resolved for one window
// shape, and each text laid out again per language. No window or renderer is started.
TEST_P(LocalizedTextsFit, EveryLayoutKeyInEveryLanguageFitsItsBoxWithWordsWhole) {
  const auto locales = LocalesList::Load(Engine::AssetDatabase::DefaultRoot());
  // A short or empty list would let the loops below pass without checking much, so the number of
  // languages is asserted first.
  ASSERT_GE(locales->locales.size(), 14u);
  Engine::FontLibrary fonts;
  fonts.Load(Engine::DefaultInterfaceFonts());

  Engine::Scene scene;
  // The canvas resolves its boxes against this size, so it is set before any layout is built or
  // updated.
  scene.input().SetScreenSize(GetParam().size);
  Engine::GameObject& canvasObject = scene.CreateObject("canvas");
  canvasObject.AddComponent<Engine::RectTransform>();
  canvasObject.AddComponent<Engine::Canvas>();
  std::vector<std::string> layouts;
  for (const auto& file : std::filesystem::directory_iterator(scene.runtime().assets().Root() + "/ui")) {
    // The file name without its extension is the layout's name: "hud.json" is built as "hud". A
    // new layout file is therefore covered without touching this test.
    if (file.path().extension() == ".json") layouts.push_back(file.path().stem().string());
  }
  ASSERT_FALSE(layouts.empty());
  for (const std::string& layout : layouts) ActivateAll(ScreenLayout::Build(scene, layout, canvasObject));
  // The privacy question is built by code and not from the folder, and it is not placed under
  // canvasObject, so the loop below goes over the scene's enabled canvases instead of that one
  // alone.
  ActivateAll(ConsentDialogView::Build(scene).gameObject());

  int checked = 0;
  for (Engine::Canvas* canvas : Engine::Canvas::Enabled(scene)) {
    // Boxes are read from the RectTransforms further down, so the layout has to be brought up to
    // date first.
    canvas->UpdateLayout();
    for (Engine::Graphic* graphic : canvas->Graphics()) {
      const auto* text = dynamic_cast<const Engine::TextGraphic*>(graphic);
      const auto* localized = text ? text->gameObject().GetComponent<LocalizedText>() : nullptr;
      // Pictures, texts without a LocalizedText and labels with an empty key have nothing to
      // translate and are not counted.
      if (!localized || localized->key.empty()) continue;
      const Engine::Rect box = text->gameObject().GetComponent<Engine::RectTransform>()->rect();
      for (const auto& locale : locales->locales) {
        // The language is set before the chain is looked up, so that the fonts measured are the
        // ones picked for this language.
        fonts.SetLanguage(locale->languageCode);
        const Engine::FontChain& chain = fonts.Find(text->font, text->bold);
        ASSERT_NE(chain.lines, nullptr) << "fonts-dejavu-core is installed by tools/dev.sh";
        const std::string shown = Filled(LocalizationUtils::Localize(locale.get(), localized->key));
        const Engine::LaidOutText laid = Engine::LayOutText(chain, fonts.glyphs(), Engine::DecodeUtf8(shown),
                                                            Engine::StyleOf(*text), {box.width, box.height});
        // Two ways to fail are told apart in the message: text that does not fit at all is "cut
        // off", while text that fits only by breaking a word is "a word split".
        EXPECT_TRUE(laid.fits && !laid.splitWord)
            << locale->languageCode << " '" << shown << "' (" << localized->key << ") in " << PathOf(text->gameObject())
            << ", " << box.width << " x " << box.height << (laid.fits ? ": a word split" : ": cut off");
        ++checked;
      }
    }
  }
  // Guards against passing on nothing: at least 19 labels in each of 14 languages make 266 checks.
  // More labels or languages only raise the count.
  EXPECT_GE(checked, 14 * 19) << "the labels were found";
}
