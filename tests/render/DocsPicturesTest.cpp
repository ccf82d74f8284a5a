// The moments and panels of the game drawn offscreen in two languages, at a phone's portrait shape
// and a laptop's landscape one: the display, each bottom panel, a city, the idle earnings, a
// ticket, the language setting, the quit question, a clean wall's celebration and the last spots
// pointed out. Each picture checks that what it shows is there and that every text in front reads
// at a contrast of 4.5 : 1 or more; SPOTLESS_PICTURES_DIR keeps them (docs/ has them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/AutoplayBot.h"
#include "app/BackKeyQuit.h"
#include "app/GameScene.h"
#include "app/GameView.h"
#include "app/ScreenLayout.h"
#include "game/screens/LastSpotsHint.h"
#include "game/screens/UICoreGame.h"
#include "game/screens/UILanguagePicker.h"
#include "game/services/UIConsentDialog.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Prng.h"
#include "platform/core/RuntimePlatform.h"
#include "support/ScratchRuntime.h"
#include "tests/render/PlayByBot.h"
#include "tests/render/TicketWashing.h"
#include "tests/render/TextContrast.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;

struct Shot {
  const char* name;
  Engine::SystemLanguage language;
  int width;
  int height;
};
void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.name; }

class DocsPictures : public ::testing::TestWithParam<Shot> {
 protected:
  void SetUp() override {
    Engine::Prng::SeedClockDraws(11);
    Engine::Log::SetConsoleMinimumLevel(Engine::LogLevel::Error);
    Engine::Application::SetSystemLanguage(GetParam().language);
    ASSERT_TRUE(view.Open(data.runtime, true, GetParam().width, GetParam().height));
    scene.input().SetScreenSize({static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)});
    app = &GameScene::Assemble(scene);
    quit = &BackKeyQuit::Add(scene, *app->savedDataController);
    bot.emplace(scene, *app, nullptr);
    Draw(3);
    hud = scene.FindObjectOfType<UICoreGame>();
    ASSERT_NE(hud, nullptr);
  }
  void TearDown() override {
    view.Close();
    Engine::Application::SetSystemLanguage(std::nullopt);
  }

  template <class Done>
  bool PlayUntil(Done done) {
    return PlayByBot(scene, *bot, done, 40000, FrameSeconds);
  }
  void Draw(int frames) {
    for (int i = 0; i < frames; ++i) view.Frame(scene, FrameSeconds, Engine::PointerSample{false, {1, 1}});
  }
  // front: the screen in front, whose texts must read.
  void Picture(const std::string& name, Engine::GameObject& front) {
    const auto draw = [&] {
      view.Frame(scene, 0, Engine::PointerSample{false, {1, 1}});
      return view.Capture();
    };
    for (const TextContrast& text : MeasureTextContrasts(front, draw)) {
      EXPECT_GE(text.ratio, 4.5f) << '"' << text.text << "\" in " << name;
    }
    const char* dir = std::getenv("SPOTLESS_PICTURES_DIR");
    const std::string file = std::string(GetParam().name) + "_" + name + ".png";
    EXPECT_TRUE(draw().WritePng((dir ? std::string(dir) : data.Path().string()) + "/" + file));
  }
  void OpenPanel(const char* panel) { ScreenLayout::Get<UIToggleMenu>(hud->gameObject(), panel)->ToggleState(); }
  CleanableSurface& Wall() const { return *app->coreGame->currentSurface; }

  ScratchRuntime data;
  GameView view;
  Engine::Scene scene{data.runtime};
  AppController* app = nullptr;
  BackKeyQuit* quit = nullptr;
  std::optional<AutoplayBot> bot;
  UICoreGame* hud = nullptr;
};

}  // namespace

TEST_P(DocsPictures, TheScreensAndTheMoments) {
  // A few walls in, a few stickers found.
  ASSERT_TRUE(PlayUntil([&] { return app->savedDataController->SavedData().foundStickers.size() >= 4; }));
  ASSERT_TRUE(PlayUntil([&] { return !app->coreGame->inTransition && Wall().CleanRatio() > 0.3f; }));
  Draw(20);
  Picture("hud", hud->gameObject());

  for (const char* panel : {"UpgradesPanel", "AlbumPanel", "CitiesPanel"}) {
    OpenPanel(panel);
    Draw(30);
    EXPECT_TRUE(ScreenLayout::Get<UIToggleMenu>(hud->gameObject(), panel)->open);
    Picture(std::string("panel_") + panel, ScreenLayout::Get<UIToggleMenu>(hud->gameObject(), panel)->gameObject());
    hud->panels->HideAll();
    Draw(30);
  }
  hud->surfaces->cityPopup->OpenCity(app->coreGame->def->levels.front().newSurfaces.front());
  Draw(40);
  Picture("city_popup", hud->surfaces->cityPopup->gameObject());
  hud->surfaces->cityPopup->Hide();
  Draw(40);

  Engine::GameObject* setting = scene.Find("LanguagePicker");
  ASSERT_NE(setting, nullptr);
  UILanguagePicker& languages = *setting->GetComponent<UILanguagePicker>();
  languages.Open();
  Draw(20);
  EXPECT_TRUE(languages.IsOpen());
  Picture("language_setting", languages.gameObject());
  languages.Close();
  Draw(20);

  quit->Ask();
  Draw(20);
  EXPECT_TRUE(quit->Asking());
  Picture("quit_question", *quit->question);
  quit->Stay();
  Draw(5);

  // The last spots: nearly all of the wall washed, then nothing for a while.
  CleanableSurface& wall = Wall();
  const int kept = wall.Width() / 8;
  wall.TryCleanPos(Engine::Vec3(wall.PixelToWorldPos((wall.Width() + kept) / 2, wall.Height() / 2), 0),
                   wall.Width() - kept, wall.Height());
  Draw(4 * 60);
  EXPECT_TRUE(scene.FindObjectOfType<LastSpotsHint>()->Showing());
  Picture("last_spots", hud->gameObject());

  // The celebration: the wall done, held in view with its confetti and reward.
  ASSERT_TRUE(PlayUntil([&] { return app->coreGame->inTransition; }));
  Draw(18);
  EXPECT_TRUE(app->coreGame->inTransition);
  Picture("celebration", hud->gameObject());

  // Idle earnings on return.
  Draw(120);
  app->SetLevel(SavedDataTUType::IDLE_LEVEL, 3);
  app->TestIdle();
  scene.SetApplicationPaused(true);
  scene.SetApplicationPaused(false);
  Draw(40);
  EXPECT_TRUE(hud->rewardsPopup->gameObject().activeSelf());
  Picture("idle_popup", hud->rewardsPopup->gameObject());
  hud->rewardsPopup->CollectAndQuit();
  Draw(60);

  // A new building's ticket, half washed.
  app->coreGame->SetCanLevelUp();
  ASSERT_TRUE(PlayUntil([&] { return TicketWashedPast(*app->coreGame, 0.45f); }));
  Draw(10);
  Picture("ticket", hud->levelUpPopupTicket->gameObject());
}

INSTANTIATE_TEST_SUITE_P(
    Shots, DocsPictures,
    ::testing::Values(Shot{"en_portrait", Engine::SystemLanguage::English, 540, 960},
                      Shot{"fr_landscape", Engine::SystemLanguage::French, 1440, 900}),
    [](const ::testing::TestParamInfo<Shot>& shot) { return std::string(shot.param.name); });
