// The game's screens drawn offscreen over the cleaning scene: the heads-up display, the idle popup,
// the level-up ticket half washed, the album and a city popup; the display, the upgrades and the
// album in Japanese, Russian and Arabic. Each picture is checked for the interface where the layout
// puts it; SPOTLESS_PICTURES_DIR keeps them (the README's come so).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/AutoplayBot.h"
#include "app/GameScene.h"
#include "app/GameView.h"
#include "app/ScreenLayout.h"
#include "game/screens/UICoreGame.h"
#include "game/screens/UIGridPages.h"
#include "game/screens/UIToggleMenu.h"
#include "game/services/UIConsentDialog.h"
#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/core/Prng.h"
#include "platform/core/RuntimePlatform.h"
#include "support/ScratchRuntime.h"
#include "tests/render/PlayByBot.h"
#include "tests/render/TicketWashing.h"

namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
constexpr int Width = 540;
constexpr int Height = 960;

class ScreensPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Prng::SeedClockDraws(7);  // the same pictures every run
    Engine::Log::SetConsoleMinimumLevel(Engine::LogLevel::Warning);
    ASSERT_TRUE(view.Open(data.runtime, true, Width, Height));
    scene.input().SetScreenSize({Width, Height});
    app = &GameScene::Assemble(scene);
    bot.emplace(scene, *app, nullptr);
    Draw(3);
    hud = scene.FindObjectOfType<UICoreGame>();
    ASSERT_NE(hud, nullptr);
  }
  void TearDown() override { view.Close(); }

  // Frames played by the bot without drawing, until done says so (or the frames run out).
  template <class Done>
  bool PlayUntil(Done done) {
    return PlayByBot(scene, *bot, done, 30000, FrameSeconds);
  }
  void Draw(int frames) {
    for (int i = 0; i < frames; ++i) view.Frame(scene, FrameSeconds, Engine::PointerSample{false, {1, 1}});
  }
  Engine::FramePixels Picture(const std::string& name) {
    view.Frame(scene, 0, Engine::PointerSample{false, {1, 1}});
    Engine::FramePixels pixels = view.Capture();
    const char* dir = std::getenv("SPOTLESS_PICTURES_DIR");
    EXPECT_TRUE(pixels.WritePng((dir ? std::string(dir) : data.Path().string()) + "/" + name + ".png"));
    return pixels;
  }
  // The colour at a share of the picture's width and height, from the top-left.
  static Engine::Color32 At(const Engine::FramePixels& pixels, float x, float y) {
    return pixels.At(static_cast<int>(x * static_cast<float>(pixels.width - 1)),
                     static_cast<int>(y * static_cast<float>(pixels.height - 1)));
  }
  static bool Cream(Engine::Color32 c) { return c.r > 220 && c.g > 215 && c.b > 190; }
  void Open(const char* panel) {
    ScreenLayout::Find(hud->gameObject(), panel)->GetComponent<UIToggleMenu>()->ToggleState();
    Draw(30);
  }

  ScratchRuntime data;
  GameView view;
  Engine::Scene scene{data.runtime};
  AppController* app = nullptr;
  std::optional<AutoplayBot> bot;
  UICoreGame* hud = nullptr;
};

TEST_F(ScreensPicture, TheHudOverAHalfWashedWall) {
  ASSERT_TRUE(PlayUntil([&] { return app->coreGame->currentSurface && app->coreGame->currentSurface->CleanRatio() > 0.5f; }));
  Draw(10);
  const Engine::FramePixels pixels = Picture("hud");
  const Engine::Color32 tab = At(pixels, 0.37f, 0.953f);
  EXPECT_GT(tab.b, tab.r + 60) << "the blue upgrades tab";
  const Engine::Color32 level = At(pixels, 0.074f, 0.042f);
  EXPECT_GT(level.r, 200) << "the gold level disc";
}

TEST_F(ScreensPicture, TheIdlePopupOnReturn) {
  // Earnings accrue from the first idle level on; a day away pays them.
  app->SetLevel(SavedDataTUType::IDLE_LEVEL, 3);
  app->TestIdle();
  // Closed and back: the game offers what it earned meanwhile.
  scene.SetApplicationPaused(true);
  scene.SetApplicationPaused(false);
  Draw(40);
  ASSERT_TRUE(hud->rewardsPopup->gameObject().activeSelf());
  // The ad stand-in asks its privacy question with the first offer on a fresh install; the
  // picture is of the popup under it.
  if (auto* question = scene.FindObjectOfType<UIConsentDialog>()) question->gameObject().SetActive(false);
  const Engine::FramePixels pixels = Picture("idle_popup");
  EXPECT_TRUE(Cream(At(pixels, 0.5f, 0.55f))) << "the popup's panel";
}

TEST_F(ScreensPicture, TheLevelUpTicketHalfWashed) {
  app->coreGame->SetCanLevelUp();
  ASSERT_TRUE(PlayUntil([&] { return TicketWashedPast(*app->coreGame, 0.45f); }));
  Draw(10);
  ASSERT_TRUE(hud->levelUpPopupTicket->gameObject().activeSelf());
  EXPECT_FALSE(hud->levelUpPopupTicket->collectBtn->activeSelf()) << "collect waits for the ticket";
  const Engine::FramePixels pixels = Picture("levelup_ticket");
  const Engine::Color32 banner = At(pixels, 0.06f, 0.1f);
  EXPECT_GT(banner.b, banner.r + 60) << "the blue banner naming the new building";
}

TEST_F(ScreensPicture, TheAlbumWithTheStickersFound) {
  ASSERT_TRUE(PlayUntil([&] { return app->savedDataController->SavedData().foundStickers.size() >= 4; }));
  Engine::GameObject* panel = ScreenLayout::Find(hud->gameObject(), "AlbumPanel");
  ASSERT_NE(panel, nullptr);
  panel->GetComponent<UIToggleMenu>()->ToggleState();
  Draw(20);
  const Engine::FramePixels pixels = Picture("album");
  const Engine::Color32 slot = At(pixels, 0.47f, 0.725f);
  EXPECT_GT(slot.r + slot.g + slot.b, 300) << "sticker slots on the album's panel";
  const Engine::Color32 next = At(pixels, 0.889f, 0.841f);
  EXPECT_GT(next.b, next.r + 60) << "the blue arrow to the next page";

  // A press and release on the arrow shows the next page.
  auto* pages = ScreenLayout::Get<UIGridPages>(hud->gameObject(), "AlbumPanel/Content/Slots");
  ASSERT_NE(pages, nullptr);
  ASSERT_GT(pages->PageCount(), 1);
  const Engine::Rect arrow =
      ScreenLayout::Get<Engine::RectTransform>(hud->gameObject(), "AlbumPanel/Content/Next")->ScreenRect();
  const Engine::Vec2 middle{arrow.x + arrow.width / 2, arrow.y + arrow.height / 2};
  view.Frame(scene, FrameSeconds, Engine::PointerSample{true, middle});
  view.Frame(scene, FrameSeconds, Engine::PointerSample{false, middle});
  EXPECT_EQ(pages->page(), 1);
  EXPECT_FALSE(pages->gameObject().children().front()->activeSelf()) << "the first page's slots are put away";
}

TEST_F(ScreensPicture, ACityPopupWithItsBackdropAndStickers) {
  ASSERT_TRUE(PlayUntil([&] { return app->savedDataController->SavedData().foundStickers.size() >= 3; }));
  const auto surface = app->coreGame->def->levels.front().newSurfaces.front();
  hud->surfaces->cityPopup->OpenCity(surface);
  Draw(40);
  const Engine::FramePixels pixels = Picture("city_popup");
  EXPECT_TRUE(Cream(At(pixels, 0.5f, 0.04f))) << "the popup's panel around the backdrop";
}

struct Language {
  const char* code;
  Engine::SystemLanguage language;
  bool rightToLeft;
  friend void PrintTo(const Language& shown, std::ostream* out) { *out << shown.code; }
};

// The same screens in another language, the privacy question answered.
class LanguagePictures : public ScreensPicture, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    Engine::Application::SetSystemLanguage(GetParam().language);
    ScreensPicture::SetUp();
    if (auto* question = scene.FindObjectOfType<UIConsentDialog>(); question && question->IsOpen()) {
      question->declineButton->onClick.Invoke();
    }
  }
  void TearDown() override {
    ScreensPicture::TearDown();
    Engine::Application::SetSystemLanguage(std::nullopt);
  }
  Engine::FramePixels Picture(const std::string& name) { return ScreensPicture::Picture(name + "_" + GetParam().code); }
  // The album's book is red on its disc.
  static bool Red(Engine::Color32 c) { return c.r > 150 && c.g < 90 && c.b < 90; }
};

INSTANTIATE_TEST_SUITE_P(Languages, LanguagePictures,
                         ::testing::Values(Language{"ja", Engine::SystemLanguage::Japanese, false},
                                           Language{"ru", Engine::SystemLanguage::Russian, false},
                                           Language{"ar", Engine::SystemLanguage::Arabic, true}),
                         [](const auto& shown) { return std::string(shown.param.code); });

// Right to left, the album's button closes the bottom bar on the right and the next page's arrow
// sits on the left.
TEST_P(LanguagePictures, TheDisplayUpgradesAndAlbumTurnWithTheWriting) {
  ASSERT_TRUE(PlayUntil([&] { return app->coreGame->currentSurface && app->coreGame->currentSurface->CleanRatio() > 0.5f; }));
  Draw(10);
  const Engine::FramePixels display = Picture("hud");
  const float albumX = GetParam().rightToLeft ? 0.84f : 0.16f;
  bool found = false;
  for (float dx = -0.04f; dx <= 0.04f && !found; dx += 0.01f) {
    for (float dy = -0.02f; dy <= 0.02f && !found; dy += 0.005f) found = Red(At(display, albumX + dx, 0.945f + dy));
  }
  EXPECT_TRUE(found) << "the album's red book near " << albumX;
  Open("UpgradesPanel");
  Picture("upgrades");
  Open("UpgradesPanel");
  Open("AlbumPanel");
  const Engine::FramePixels album = Picture("album");
  const Engine::Color32 next = At(album, GetParam().rightToLeft ? 0.111f : 0.889f, 0.841f);
  EXPECT_GT(next.b, next.r + 60) << "the blue arrow to the next page";
}

}  // namespace
