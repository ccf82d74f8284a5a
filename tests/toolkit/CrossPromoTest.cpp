/*
 * Checks the cross-promotion card and link button: which game plays, which page a tap opens and
 * what a tap announces. The fixture gives the scene a codec of tiny made-up clips and a recording
 * URL opener, so nothing is decoded from disk or opened for real. It leaves the card inactive; a
 * test enables it, which picks the first game, then lets frames rotate the clips or invokes the
 * button and compares the recorded addresses and names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prng.h"
#include "platform/core/RuntimePlatform.h"
#include "platform/core/Scene.h"
#include "platform/core/UrlOpener.h"
#include "platform/core/VideoPlayer.h"
#include "platform/core/ui/Button.h"
#include "platform/core/ui/UiText.h"
#include "support/QuietLog.h"
#include "toolkit/crosspromo/CrossPromoLink.h"
#include "toolkit/crosspromo/CrossPromoVideo.h"

using namespace Kesta::Toolkit::CrossPromo;

namespace {

// Clips of two frames a tenth of a second apart, so that the rotation can be watched quickly.
class ShortClips final : public Engine::VideoCodec {
 public:
  class Decoder final : public Engine::VideoDecoder {
   public:
    // Yields frames at 0 s and 0.1 s and then reports the end. Four bytes are one RGBA pixel,
    // which matches the 1 by 1 size that Open sets.
    bool NextFrame(std::vector<uint8_t>& rgba, double& seconds) override {
      if (frame_ == 2) return false;
      rgba.assign(4, 255);
      seconds = 0.1 * frame_++;
      return true;
    }

   private:
    int frame_ = 0;
  };
  // Each opening gets a new decoder with its own frame count, so a clip that comes round again
  // plays from its first frame.
  std::unique_ptr<Engine::VideoDecoder> Open(const std::string&, Engine::VideoClip& clip, std::string&) override {
    clip.width = clip.height = 1;
    return std::make_unique<Decoder>();
  }
};

std::shared_ptr<const Engine::VideoClip> Clip(const std::string& name) {
  auto clip = std::make_shared<Engine::VideoClip>();
  clip->name = name;
  clip->width = clip->height = 1;
  return clip;
}

// The card is switched off before its component is added and stays so until every field is set,
// because enabling already reads the list and the badges. The codec and the opener are installed
// before that for the same reason.
class CrossPromoTest : public ::testing::Test {
 protected:
  CrossPromoTest() {
    scene.runtime().SetVideoCodec(std::make_shared<ShortClips>());
    scene.runtime().SetUrlOpener(opener);
    auto games = std::make_shared<CrossPromoDef>();
    for (const char* name : {"A", "B", "C"}) {
      const std::string n = name;
      // The address tells the platform's page by its host and the game by its ending, so one
      // recorded string shows both choices.
      games->items.push_back({n, "https://play.example/" + n, "https://apps.example/" + n, "https://web.example/" + n, Clip(n)});
    }
    Engine::GameObject& card = scene.CreateObject("PromoCard");
    card.SetActive(false);
    promo = &card.AddComponent<CrossPromoVideo>();
    promo->def = games;
    promo->videoPlayer = &scene.CreateObject("Video", &card).AddComponent<Engine::VideoPlayer>();
    promo->button = &scene.CreateObject("Tap", &card).AddComponent<Engine::Button>();
    Engine::GameObject& title = scene.CreateObject("Title", &card);
    title.AddComponent<Engine::UiText>();
    promo->tilte = &title.AddComponent<TextWrapper>();
    promo->iosBadge = &scene.CreateObject("iOS", &card);
    promo->androidBadge = &scene.CreateObject("Android", &card);
    promo->onClickCrossPromo.AddListener([this](const std::string& name) { clicked.push_back(name); });
  }

  Engine::Scene scene;
  Engine::HeadlessRunner runner{scene};
  std::shared_ptr<Engine::RecordingUrlOpener> opener = std::make_shared<Engine::RecordingUrlOpener>();
  CrossPromoVideo* promo = nullptr;
  std::vector<std::string> clicked;
};

}  // namespace

TEST_F(CrossPromoTest, ClipsPlayInListOrderFromARandomStartAndATapOpensThePlayingGame) {
  promo->gameObject().SetActive(true);
  const int start = promo->currentPlayingVideoIdx;
  ASSERT_GE(start, 0);
  ASSERT_LT(start, 3);
  EXPECT_EQ(promo->tilte->text(), promo->def->items[static_cast<size_t>(start)].name);
  EXPECT_TRUE(promo->androidBadge->activeSelf()) << "every platform but iOS shows the Android badge";
  EXPECT_FALSE(promo->iosBadge->activeSelf());

  std::vector<int> order;
  // Records only changes of the index, four of them, to cover a full round and the wrap. A start
  // of 2 must give 0, 1, 2, 0. The limit of 12 frames ends the loop if the rotation stalls, and
  // the comparison then fails.
  for (int frame = 0; frame < 12 && order.size() < 4; ++frame) {
    const int before = promo->currentPlayingVideoIdx;
    runner.Frame(0.15f);
    if (promo->currentPlayingVideoIdx != before) order.push_back(promo->currentPlayingVideoIdx);
  }
  EXPECT_EQ(order, (std::vector<int>{(start + 1) % 3, (start + 2) % 3, start, (start + 1) % 3}));

  // On a desktop the web page of the game on screen opens.
  const std::string playing = promo->currentPlayingItem->name;
  promo->button->onClick.Invoke();
  EXPECT_EQ(opener->recorded, std::vector<std::string>{"https://web.example/" + playing});
  // The name announced is the card's own object, not the Tap child that holds the button, nor the
  // game.
  EXPECT_EQ(clicked, std::vector<std::string>{"PromoCard"});
}

// Each platform its own page, from the card and from a link button alike; each tap says which
// object was tapped.
TEST_F(CrossPromoTest, EachPlatformOpensItsOwnPageAndATapIsAnnounced) {
  Engine::GameObject& object = scene.CreateObject("Link");
  // Kept inactive until the links, the button and the listener are set, as with the card.
  object.SetActive(false);
  auto& link = object.AddComponent<CrossPromoLink>();
  link.androidLink = "https://play.example/x";
  link.iosLink = "https://apps.example/x";
  link.winLink = "https://web.example/x";
  link.button = &object.AddComponent<Engine::Button>();
  link.onClickCrossPromo.AddListener([this](const std::string& name) { clicked.push_back(name); });
  object.SetActive(true);
  promo->gameObject().SetActive(true);
  const std::string playing = promo->currentPlayingItem->name;
  const struct {
    Engine::RuntimePlatform platform;
    std::string page;
  } cases[] = {
      {Engine::RuntimePlatform::Android, "https://play.example/"},
      {Engine::RuntimePlatform::IPhonePlayer, "https://apps.example/"},
      {Engine::RuntimePlatform::Desktop, "https://web.example/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    // The link and the card were both enabled before the platform changes, so the page has to be
    // chosen at the tap, not at enabling.
    Engine::Application::SetPlatform(c.platform);
    opener->recorded.clear();
    clicked.clear();
    link.button->onClick.Invoke();
    promo->button->onClick.Invoke();
    EXPECT_EQ(opener->recorded, (std::vector<std::string>{c.page + "x", c.page + playing}));
    EXPECT_EQ(clicked, (std::vector<std::string>{"Link", "PromoCard"}));
  }
  // The platform is set for the whole process, so later tests would inherit the last case without
  // this.
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop);
}

// Each enabling starts at a drawn game, any of the list's; the badge is the platform's store's.
TEST_F(CrossPromoTest, EveryGameCanOpenTheCardAndTheBadgeIsThePlatformsStore) {
  Engine::Prng::SeedClockDraws(5);
  std::set<int> starts;
  // With even draws, the chance that 60 openings miss one of three games is about 3 * (2/3)^60,
  // less than one in a billion.
  for (int opening = 0; opening < 60; ++opening) {
    promo->gameObject().SetActive(true);
    starts.insert(promo->currentPlayingVideoIdx);
    promo->gameObject().SetActive(false);
  }
  EXPECT_EQ(starts, (std::set<int>{0, 1, 2}));

  Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
  // The copy is enabled with the iOS platform already in force, whereas the original was enabled
  // before the change. The badges are read through the copy's own component.
  Engine::GameObject& card = scene.Instantiate(promo->gameObject());
  card.SetActive(true);
  const auto* onIos = card.GetComponent<CrossPromoVideo>();
  EXPECT_TRUE(onIos->iosBadge->activeSelf());
  EXPECT_FALSE(onIos->androidBadge->activeSelf());
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop);
}

// The list is replaced before enabling, since that is when a game is drawn. An index of -1 means
// no game is playing, and a tap in that state must open no page.
TEST_F(CrossPromoTest, AnEmptyListSaysSoAndShowsNothing) {
  promo->def = std::make_shared<CrossPromoDef>();
  Engine::LogCapture log;
  promo->gameObject().SetActive(true);
  EXPECT_EQ(promo->currentPlayingVideoIdx, -1);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "The cross-promotion card PromoCard has no games to show"));
  promo->button->onClick.Invoke();
  EXPECT_TRUE(opener->recorded.empty());
}
