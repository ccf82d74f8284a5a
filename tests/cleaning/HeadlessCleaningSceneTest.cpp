// One section played headless: a finger drag through the dispatcher, two auto cleaners sweeping
// until the surface is cleaned, stickers found, vibrations rate-limited on the way.
#include <algorithm>
#include <map>

#include "game/cleaning/AutoCleaner.h"
#include "game/cleaning/HandCleaner.h"
#include "game/cleaning/KarcherSprite.h"
#include "game/cleaning/Sticker.h"
#include "platform/core/Camera.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Vibrator.h"
#include "tests/cleaning/CleaningFixture.h"

using Engine::Vec2;
using Engine::Vec3;
using Kesta::Toolkit::Vibration::VibrationManager;

namespace {

// Touch down starts the hand cleaner, a held touch drives it, touch up stops it.
class TouchDriver final : public Engine::ComponentT<TouchDriver> {
 public:
  // Has to be set before the first frame, since Update uses it unchecked.
  Engine::Ref<HandCleaner> hand;

 protected:
  // The order matters: a press is handled before the held touch, so the frame that starts cleaning
  // also moves the hand, and the release comes last. The scene needs a main camera to turn the
  // pointer position into a world point.
  void Update() override {
    const Engine::Input& input = scene().input();
    const Engine::Camera* camera = Engine::Camera::Main(scene());
    const Vec2 world = camera->ScreenToWorldPoint(Vec3(input.PointerPosition(), 0)).XY();
    if (input.GetPointerDown()) started = hand->TryStartCleaning(world);
    if (input.GetPointer() && started && hand->IsCleaning) hand->UpdateCleaning(world);
    if (input.GetPointerUp()) {
      hand->StopCleaning();
      started = false;
    }
  }

 private:
  // True from a press that hit a surface until the release. A touch that began beside every
  // surface therefore stays without effect when it is dragged onto one.
  bool started = false;
};

// Remembers when each vibration reached the device.
struct TimedVibrator : Engine::Vibrator {
  struct Shot {
    double time;
    int amplitude;
  };
  // Keeps a reference to the scene to read its clock, so the scene must outlive the vibrator.
  explicit TimedVibrator(const Engine::Scene& sceneIn) : scene(sceneIn) {}
  const Engine::Scene& scene;
  std::vector<Shot> shots;
  void OneShot(int64_t, int amplitude) override { shots.push_back({scene.time().time, amplitude}); }
};

// Ranks amplitudes by strength: 64 is 0, 128 is 1 and anything else is 2. The -1 of the big
// vibration thus ranks highest although it is the smallest number.
int Priority(int amplitude) { return amplitude == 64 ? 0 : (amplitude == 128 ? 1 : 2); }

// Adds a main camera and a recording vibrator to the cleaning fixture. The scene belongs to the
// base class, so it is built before the vibrator that refers to it and destroyed after this
// class's members.
class HeadlessCleaningScene : public CleaningFixture {
 protected:
  HeadlessCleaningScene() {
    Engine::GameObject& cameraObject = scene.CreateObject("Camera");
    // TouchDriver looks the camera up with Camera::Main, which goes by this tag.
    cameraObject.tag = Engine::Camera::MainCameraTag;
    camera = &cameraObject.AddComponent<Engine::Camera>();
    scene.runtime().SetVibrator(vibrator);
  }

  // The inverse of the conversion in TouchDriver: the test plans its drag in world units and feeds
  // the runner screen positions.
  Vec2 Screen(Vec2 world) const { return camera->WorldToScreenPoint(Vec3(world, 0)).XY(); }

  Engine::Camera* camera = nullptr;
  std::shared_ptr<TimedVibrator> vibrator = std::make_shared<TimedVibrator>(scene);
};

}  // namespace

TEST_F(HeadlessCleaningScene, HandAndAutoCleanersCleanTheSectionOnce) {
  // Has to be in place before the first frame, because the ignored vibrations counted at the end
  // are logged during play.
  Engine::LogCapture log;
  CleanableSurface& surface = MakeSurface(300, 200, 0.995f);
  controller->Reset({&surface});
  int sectionsCleaned = 0;
  // The listener counts every call, so a surface that announced itself twice would show as 2
  // below.
  surface.onCleaned.AddListener([&] {
    ++sectionsCleaned;
    VibrationManager::Vibrate(scene, VibrationManager::VibrationType::BIG);
  });

  // Stickers, each announcing its find with a medium vibration.
  auto def = std::make_shared<StickerDefScript>();
  def->sprite = Engine::Sprite::Create(nullptr, {}, {}, 100, "sticker_tram");
  // Keyed by sticker and not by definition, since all three share one definition and each must be
  // found once.
  std::map<const Sticker*, int> finds;
  std::vector<Sticker*> stickers;
  for (const Vec2 pixel : {Vec2{50, 50}, Vec2{150, 100}, Vec2{250, 150}}) {
    Engine::GameObject& object = scene.CreateObject("Sticker", &surface.gameObject());
    object.transform().SetPosition(At(surface, pixel.x, pixel.y));
    Sticker& sticker = object.AddComponent<Sticker>();
    sticker.radius = 40;
    sticker.Setup(def, surface);
    sticker.onCleaned.AddListener([&](Sticker& found) {
      ++finds[&found];
      VibrationManager::Vibrate(scene, VibrationManager::VibrationType::MEDIUM);
    });
    stickers.push_back(&sticker);
  }

  Engine::GameObject& handObject = scene.CreateObject("Hand");
  HandCleaner& hand = handObject.AddComponent<HandCleaner>();
  hand.visual = &scene.CreateObject("HandLook", &handObject);
  hand.Setup(*controller);
  hand.SetSize(40, 40);
  scene.CreateObject("Touch").AddComponent<TouchDriver>().hand = &hand;

  Engine::GameObject& look = scene.CreateTemplate("Look");
  scene.CreateObject("Washer", &look).AddComponent<KarcherSprite>();
  look.transform().GetChild(0).gameObject().AddComponent<Engine::SpriteRenderer>();
  // One generator with a fixed seed serves both cleaners, so they draw from a single sequence and
  // every run plays out the same.
  auto random = std::make_shared<Engine::Prng>(2026);
  std::vector<AutoCleaner*> crew;
  for (int i = 0; i < 2; ++i) {
    Engine::GameObject& object = scene.CreateObject("Auto");
    // The object stays inactive until the skin, the empty time limit and Setup are done, so the
    // cleaner does not enter play half configured. Size, speed and target follow once it is
    // active.
    object.SetActive(false);
    AutoCleaner& cleaner = object.AddComponent<AutoCleaner>();
    cleaner.skinDef.visualPrefab = &look;
    cleaner.maxEmptyCleanTime = 0.5f;
    cleaner.Setup(*controller, random);
    object.SetActive(true);
    cleaner.SetSize(40, 40);
    cleaner.maxSpeed = 2;
    cleaner.InitTarget(surface);
    crew.push_back(&cleaner);
  }

  // A zigzag drag over the lower half, then the crew finishes.
  const float dt = 1.0f / 60;
  // Dividing by 59 makes t run from 0 to 1 inclusive over the 60 frames, so x goes the whole way
  // from -1.4 to 1.4. The absolute sine keeps y between -0.8 and -0.2, in nearly four arches.
  for (int frame = 0; frame < 60; ++frame) {
    const float t = static_cast<float>(frame) / 59;
    const Vec2 world{-1.4f + 2.8f * t, -0.8f + 0.6f * std::abs(std::sin(t * 12))};
    runner.Frame(dt, Engine::PointerSample{true, Screen(world)});
  }
  // A frame with the pointer up after the held ones is what raises GetPointerUp, and so stops the
  // hand.
  runner.Frame(dt, Engine::PointerSample{false, Screen({1.4f, -0.5f})});
  EXPECT_FALSE(hand.IsCleaning);
  EXPECT_FALSE(hand.visual->activeSelf());
  const float afterDrag = surface.CleanRatio();
  EXPECT_GT(afterDrag, 0.1f) << "the drag cleaned a band";

  int frames = 0;
  // The bound is 7200 frames, 120 seconds of game time, so a crew that gets stuck fails the
  // assertion below instead of looping forever.
  while (!surface.Cleaned && frames < 60 * 120) {
    runner.Frame(dt);
    ++frames;
  }
  ASSERT_TRUE(surface.Cleaned) << "ratio " << surface.CleanRatio();
  // The surface can be declared cleaned while the cleaners are still moving, so they get up to 600
  // more frames, 10 seconds, to stop.
  for (int i = 0; i < 600 && std::any_of(crew.begin(), crew.end(), [](AutoCleaner* c) { return c->IsCleaning; }); ++i) {
    runner.Frame(dt);
  }
  EXPECT_EQ(sectionsCleaned, 1);
  for (const AutoCleaner* cleaner : crew) {
    EXPECT_FALSE(cleaner->IsCleaning);
    EXPECT_EQ(cleaner->transform().position(), Vec3{}) << "parked at the origin once no dirt is left";
  }
  // The threshold of 0.995 of 60000 pixels leaves room for about 300 dirty ones. None of them may
  // remain once the crew has stopped.
  EXPECT_EQ(surface.CountDirtyPixelsInZones(0, 0, 300, 200), 0);
  for (const Sticker* sticker : stickers) {
    EXPECT_TRUE(sticker->Cleaned());
    EXPECT_EQ(finds[sticker], 1);
  }

  // Accepted vibrations: a weaker or equal one never within 0.1 s of the one before.
  ASSERT_FALSE(vibrator->shots.empty());
  // Compares each shot with the one before it. A stronger one may cut in at any time, such as 128
  // right after 64, and is skipped here. For 64 after 128 the gap must be 0.1 s, which is 6
  // frames; the small tolerance absorbs rounding in the summed frame times.
  for (size_t i = 1; i < vibrator->shots.size(); ++i) {
    const TimedVibrator::Shot& before = vibrator->shots[i - 1];
    const TimedVibrator::Shot& now = vibrator->shots[i];
    if (Priority(now.amplitude) <= Priority(before.amplitude)) {
      EXPECT_GE(now.time - before.time, 0.1f - 1e-4f) << i;
    }
  }
  // The big vibration is asked for once, by the surface's listener, and being the strongest it
  // must get through however recent the last shot was.
  EXPECT_EQ(std::count_if(vibrator->shots.begin(), vibrator->shots.end(), [](const auto& s) { return s.amplitude == -1; }), 1);
  // rfind with position 0 matches only at the start of the message. The capture receives every
  // entry, including repeats that the console and the file would fold.
  const auto ignored = std::count_if(log.Entries().begin(), log.Entries().end(),
                                     [](const Engine::LogEntry& e) { return e.message.rfind("Vibration ignored", 0) == 0; });
  EXPECT_GT(ignored, 0) << "a drag asks every frame, faster than the limit";
}
