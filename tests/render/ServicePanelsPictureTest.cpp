// The ad service's privacy question, the cross-promotion card and the debug panel drawn over the
// game offscreen.
// With SPOTLESS_SHOTS set to a folder, the pictures are also written there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/BackKeyQuit.h"
#include "app/GameScene.h"
#include "app/GameView.h"
#include "game/flow/CoreController.h"
#include "game/screens/UICoreGame.h"
#include "game/screens/UIDebug.h"
#include "game/screens/UIGridPages.h"
#include "game/services/UIConsentDialog.h"
#include "platform/core/Camera.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Log.h"
#include "platform/core/ui/RectTransform.h"
#include "support/ScratchRuntime.h"
#include "tests/render/TextContrast.h"
#include "toolkit/crosspromo/CrossPromoVideo.h"

namespace {

// Each test builds the whole game scene on its own scratch data and moves it on by drawing frames,
// so whatever a tap or a call changes gets frames to show before a picture is read. Input goes in
// as pointer samples at places taken from the elements' own screen rectangles. Results are read
// back as component state or as single pixels of the captured frame, at positions that hold for
// this picture size. The consent question comes up first on a fresh run, so it is answered before
// the tests turn to what lies under it.
constexpr int Width = 540;
constexpr int Height = 960;

class ServicePanels : public ::testing::Test {
 protected:
  // If the view fails to open, the assertion ends the set-up and gtest skips the test body, so app
  // is not used while null; TearDown still runs.
  void SetUp() override {
    Engine::Log::SetConsoleMinimumLevel(Engine::LogLevel::Warning);
    ASSERT_TRUE(view.Open(data.runtime, true, Width, Height));
    scene.input().SetScreenSize({Width, Height});
    app = &GameScene::Assemble(scene);
  }
  void TearDown() override { view.Close(); }

  // One step is a sixtieth of a second, so 60 frames are one second of game time and 20 are a
  // third.
  void Frames(int count, const std::optional<Engine::PointerSample>& pointer = {}) {
    for (int i = 0; i < count; ++i) view.Frame(scene, 1.0f / 60.0f, pointer);
  }
  // A press and release at the middle of an element.
  void Tap(const Engine::GameObject& element) {
    const Engine::Rect area = element.GetComponent<Engine::RectTransform>()->ScreenRect();
    const Engine::Vec2 middle{area.x + area.width / 2, area.y + area.height / 2};
    // Press and release go in on separate frames at the same point, so a tap costs two frames.
    Frames(1, Engine::PointerSample{true, middle});
    Frames(1, Engine::PointerSample{false, middle});
  }
  // Draws nothing itself: it captures what the last frame left, so run the frames a change needs
  // before calling it. The name carries its own extension.
  Engine::FramePixels Shot(const char* name) {
    Engine::FramePixels pixels = view.Capture();
    if (const char* folder = std::getenv("SPOTLESS_SHOTS")) pixels.WritePng(std::string(folder) + "/" + name);
    return pixels;
  }

  // The scene is built from data.runtime, so data must be declared before it; members are
  // destroyed in reverse order, which keeps the runtime alive longer than the scene.
  ScratchRuntime data;
  GameView view;
  Engine::Scene scene{data.runtime};
  AppController* app = nullptr;
};

}  // namespace

TEST_F(ServicePanels, ThePrivacyQuestionCoversTheGameUntilAnsweredThenTheCardPlaysAClip) {
  Frames(60);
  UIConsentDialog* dialog = scene.FindObjectOfType<UIConsentDialog>();
  ASSERT_NE(dialog, nullptr) << "a first run asks for consent";
  const Engine::FramePixels asked = Shot("consent_dialog.png");
  // The popup's warm paper inside its left margin, the dimmed game outside it.
  const Engine::Color32 paper = asked.At(75, Height / 2 - 80);
  EXPECT_GT(paper.r, 200);
  EXPECT_GT(paper.g, 190);
  // Same row as the paper sample but at x 20 instead of 75, so the two readings differ only in
  // being outside or inside the popup.
  const Engine::Color32 dimmed = asked.At(20, Height / 2 - 80);
  EXPECT_LT(dimmed.r, 120);
  const auto draw = [&] {
    // A zero time step holds animations still, so the two frames being compared differ by the
    // hidden texts and not by movement.
    view.Frame(scene, 0, std::nullopt);
    return view.Capture();
  };
  for (const TextContrast& text : MeasureTextContrasts(dialog->gameObject(), draw)) {
    // 4.5 is the WCAG AA minimum for normal-size text. A text with no visible pixels is not in the
    // list and so is not judged here.
    EXPECT_GE(text.ratio, 4.5f) << '"' << text.text << '"';
  }
  Tap(dialog->declineButton->gameObject());
  EXPECT_FALSE(dialog->IsOpen());

  Engine::GameObject* card = scene.Find("CrossPromoCard");
  ASSERT_NE(card, nullptr);
  card->SetActive(true);
  Frames(20);
  const auto* promo = card->GetComponentInChildren<Kesta::Toolkit::CrossPromo::CrossPromoVideo>(false);
  ASSERT_NE(promo, nullptr);
  ASSERT_TRUE(promo->currentPlayingItem);
  const Engine::FramePixels shown = Shot("crosspromo_card.png");
  // The clip fills the card's screen: every clip has a bright sky or backdrop at its top.
  const Engine::Color32 clip = shown.At(Width / 2, 280);
  // The brightest channel is tested, so a strong sky of one hue passes: 40, 90, 200 counts as 200.
  // The int casts print the channels as numbers.
  EXPECT_GT(std::max({clip.r, clip.g, clip.b}), 150) << int(clip.r) << "," << int(clip.g) << "," << int(clip.b);
}

TEST_F(ServicePanels, TheDebugPanelOpensWithQuickTapsAndItsPasswordAndDrivesTheScene) {
  Frames(60);
  // The question lies over the game, so it is answered before anything beneath it is tapped.
  if (UIConsentDialog* dialog = scene.FindObjectOfType<UIConsentDialog>()) Tap(dialog->declineButton->gameObject());
  Engine::GameObject* panel = scene.Find("DebugPanel");
  ASSERT_NE(panel, nullptr);
  auto* guard = panel->GetComponent<Kesta::Toolkit::UI::UIDebugToggle>();
  ASSERT_NE(guard, nullptr);
  // The guard keeps a digest instead of the plain word, so the test installs the digest of a word
  // it knows and does not depend on the scene's own setting.
  guard->password = Kesta::Toolkit::UI::UIDebugToggle::DigestSetting("test", "letmein");
  // Four taps of two frames each take 8/60 of a second, about 0.13, which keeps them in quick
  // succession.
  for (int i = 0; i < 4; ++i) Tap(guard->debugToggle->gameObject());
  ASSERT_TRUE(guard->isVisible);
  ASSERT_TRUE(guard->passInput);
  guard->passInput->SetText("letmein");
  Tap(guard->passSumbitButton->gameObject());
  ASSERT_FALSE(guard->passwordLocked);
  Frames(2);
  Shot("debug_panel.png");

  auto* debug = panel->GetComponentInChildren<UIDebug>(false);
  ASSERT_NE(debug, nullptr);
  ASSERT_TRUE(debug->uiObject && debug->uiTopButtons && debug->uiProgressionBar && debug->uiUpgrades && debug->uiPopping);
  debug->ToggleUi(false);
  EXPECT_FALSE(scene.Find("Interface")->activeSelf());
  debug->ToggleUi(true);
  const CoreController* core = scene.FindObjectOfType<CoreController>();
  size_t surfaces = 0;
  for (const LevelDef& level : core->def->levels) surfaces += level.newSurfaces.size();
  Engine::GameObject& walls = debug->surfaceToggleDefault->transform().parent()->gameObject();
  // The extra child is the default toggle itself, which stands under the same parent as the
  // toggles for the surfaces. Six surfaces over all levels would give seven children.
  EXPECT_EQ(walls.children().size(), surfaces + 1);
  const auto* pages = walls.GetComponent<UIGridPages>();
  ASSERT_NE(pages, nullptr);
  EXPECT_GT(pages->PageCount(), 1) << "the walls are listed a page at a time";
  // Searching backwards from position 0 can match only at the very start, so this is a test for
  // the prefix.
  EXPECT_EQ(debug->infos->text().rfind("Version : 1.2.0-0-", 0), 0u) << debug->infos->text();
  EXPECT_NE(debug->infos->text().find("\n A/B Cohort : "), std::string::npos);

  Engine::Camera* camera = Engine::Camera::Main(scene);
  debug->onEditBgColor("FF0000");
  EXPECT_NE(camera->backgroundColor, (Engine::Color{1, 0, 0, 1})) << "no leading #: nothing changes";
  debug->bgHex->SetText("#FF0000");
  // The first edit called the handler directly; this one raises the field's own end-of-edit event,
  // which also proves that the field is connected to the handler.
  debug->bgHex->onEndEdit.Invoke(debug->bgHex->text());
  EXPECT_EQ(camera->backgroundColor, (Engine::Color{1, 0, 0, 1}));
  debug->ToggleShowBg(true);
  // The mask has one bit for each layer the camera draws. Passing true takes the Background bit
  // out, so that layer is no longer drawn.
  EXPECT_EQ(camera->cullingMask & (1u << Engine::LayerMask::Background), 0u);
}

// Asked again from the privacy button, the question shows the answer in force; the desktop game's
// "Quit?" (the back key with nothing open) is drawn over the game.
TEST_F(ServicePanels, ThePrivacyQuestionShowsTheAnswerGivenAndTheBackKeyAsksToQuit) {
  BackKeyQuit& quit = BackKeyQuit::Add(scene, *app->savedDataController);
  Frames(60);
  UIConsentDialog* dialog = scene.FindObjectOfType<UIConsentDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->currentAnswer->gameObject().activeSelf()) << "nothing answered yet";
  Tap(dialog->declineButton->gameObject());
  scene.FindObjectOfType<UICoreGame>()->ShowGdpr();
  Frames(20);
  // The pointer found at the start is used again: asking anew reopens the same dialog object.
  ASSERT_TRUE(dialog->IsOpen());
  ASSERT_TRUE(dialog->currentAnswer->gameObject().activeSelf());
  EXPECT_NE(dialog->currentAnswer->text().find("No thanks"), std::string::npos) << dialog->currentAnswer->text();
  Shot("consent_dialog_answered.png");
  // Answered again so that the dialog is out of the way when the quit question is drawn and
  // sampled.
  Tap(dialog->declineButton->gameObject());

  quit.Ask();
  Frames(20);
  ASSERT_TRUE(quit.Asking());
  const Engine::FramePixels asked = Shot("quit_question.png");
  const Engine::Color32 paper = asked.At(Width / 2, Height / 2 - 110);
  EXPECT_GT(paper.r, 200) << "the question's panel in the middle";
}
