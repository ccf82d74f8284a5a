/*
 * Covers a set of small, mostly unrelated helpers: camera frustum sizes, the rating page, the
 * check on web addresses, and components that place, sort, hide or rotate. The recording opener
 * keeps addresses instead of launching them, and a log capture holds the messages, so refusals can
 * be checked on both sides. Components that act on activation are set up on an object that is
 * switched off. The platform and screen settings are static, so they outlast the scene that
 * changed them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RuntimePlatform.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/SpriteRenderer.h"
#include "platform/core/UrlOpener.h"
#include "support/QuietLog.h"
#include "toolkit/core/CameraUtils.h"
#include "toolkit/core/DisableOnStart.h"
#include "toolkit/core/PlaceBetween.h"
#include "toolkit/core/RatingManager.h"
#include "toolkit/core/ScreenAutorotation.h"
#include "toolkit/core/SortingLayer.h"

using namespace Kesta::Toolkit;

TEST(CameraUtils, FrustumAtADepth) {
  Engine::Scene scene;
  Engine::GameObject& object = scene.CreateObject("camera");
  object.transform().localPosition = {0, 2, -10};
  auto& camera = object.AddComponent<Engine::Camera>();
  camera.fieldOfView = 60;
  const float height = CameraUtils::GetFrustumHeightAtZ(camera, 0);
  // The camera is 10 units from the plane and sees 30 degrees to each side of its axis, so the
  // height is 2 * 10 * tan(30°), about 11.547. The factor 0.017453292 turns degrees into radians.
  EXPECT_NEAR(height, 20 * std::tan(30 * 0.017453292f), 1e-4);
  EXPECT_NEAR(height, 11.547f, 1e-3);
  EXPECT_NEAR(CameraUtils::GetFrustumWidthAtZ(camera, 0), height * camera.Aspect(), 1e-4);
  const CameraUtils::CamBounds bounds = CameraUtils::GetCamBounds(camera, 0);
  // The camera stands at y = 2, so the bounds lie half a height above and below 2, not around 0.
  EXPECT_NEAR(bounds.top, 2 + height / 2, 1e-4);
  EXPECT_NEAR(bounds.bottom, 2 - height / 2, 1e-4);
  // Standing at the depth it gives, the camera sees exactly that width.
  const float width = 8;
  // Only z changes. The result is negative because the camera stays on the near side of the plane
  // at 0.
  object.transform().localPosition.z = CameraUtils::GetCamZForFrustumWidthAtZ(camera, 0, width);
  EXPECT_LT(object.transform().localPosition.z, 0);
  EXPECT_NEAR(CameraUtils::GetFrustumWidthAtZ(camera, 0), width, 1e-4);
}

TEST(RatingManager, OpensThePageOfTheRunningPlatformOnly) {
  Engine::Scene scene;
  auto opener = std::make_shared<Engine::RecordingUrlOpener>();
  scene.runtime().SetUrlOpener(opener);
  Engine::LogCapture log;
  // With no instance in the scene, the static call logs an error and returns without opening
  // anything.
  RatingManager::TryOpenRating(scene);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "TryOpenRating but there is not RatingManager instance in the scene."));

  auto& rating = scene.CreateObject("rating").AddComponent<RatingManager>();
  auto conf = std::make_shared<RatingConf>();
  // The key is compared with the name of the running platform, so Android finds no entry and
  // iPhone does.
  conf->platformsConf = {{"IPhonePlayer", "https://apps.example/rate"}};
  rating.conf = conf;
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  EXPECT_FALSE(rating.OpenRating());
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "OpenRating called but no conf defined for current platform."));
  Engine::Application::SetPlatform(Engine::RuntimePlatform::IPhonePlayer);
  EXPECT_TRUE(rating.OpenRating());
  // The platform is a process-wide setting, so it is moved off the phone value before later tests
  // run.
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Desktop);
  // Exactly one address was recorded, so neither of the failed attempts reached the opener.
  EXPECT_EQ(opener->recorded, (std::vector<std::string>{"https://apps.example/rate"}));
}

TEST(UrlOpener, OnlyWebAddressesReachTheSystem) {
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://store.example/app?id=1", true}, {"HTTP://store.example", true}, {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},           {"https://", false},            {"https:///path", false},
      {"https://a.example/x y", false},         {"https://a.example/\n", false}, {"", false},
      {"market://details?id=1", false},
  };
  for (const Case& c : cases) {
    // A new opener and capture for each case keep the counts at 0 or 1: an opened address is
    // recorded without an error, a refused one logs one error and is not recorded.
    Engine::RecordingUrlOpener opener;
    Engine::LogCapture log;
    EXPECT_EQ(opener.OpenURL(c.url), c.opened) << c.url;
    EXPECT_EQ(opener.recorded.size(), c.opened ? 1u : 0u) << c.url;
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error).size(), c.opened ? 0u : 1u) << c.url;
  }
}

TEST(UrlOpener, ARefusedAddressCannotForgeALogLine) {
  Engine::LogCapture log;
  // The address holds a real line break and an escape byte. The message must show them as the
  // visible text \n and \x1b, so the refusal stays one entry on one line.
  EXPECT_FALSE(Engine::RecordingUrlOpener().OpenURL("x\n[info] Opening https://evil.example\x1b[2K"));
  EXPECT_EQ(log.Messages(), std::vector<std::string>{
                                "Refused to open \"x\\n[info] Opening https://evil.example\\x1b[2K\": only http and https "
                                "addresses are opened"});
}

TEST(SmallComponents, PlaceBetweenSortingLayerDisableOnStartAndAutorotation) {
  Engine::Scene scene;
  Engine::HeadlessRunner runner(scene);
  Engine::GameObject& a = scene.CreateObject("a");
  a.transform().localPosition = {0, 0, 0};
  Engine::GameObject& b = scene.CreateObject("b");
  b.transform().localPosition = {4, 2, 6};
  auto& between = scene.CreateObject("between").AddComponent<PlaceBetween>();
  between.Place();
  EXPECT_EQ(between.transform().position().x, 0) << "nothing happens until both ends are set";
  between.obj1 = &a.transform();
  between.obj2 = &b.transform();
  // The midpoint of (0, 0, 0) and (4, 2, 6) is (2, 1, 3).
  between.Place();
  EXPECT_EQ(between.transform().position().x, 2);
  EXPECT_EQ(between.transform().position().y, 1);
  EXPECT_EQ(between.transform().position().z, 3);

  Engine::GameObject& sprite = scene.CreateObject("sprite");
  sprite.SetActive(false);
  auto& renderer = sprite.AddComponent<Engine::SpriteRenderer>();
  auto& layer = sprite.AddComponent<SortingLayer>();
  layer.SortingLayerName = "Front";
  layer.SortingOrder = 7;
  sprite.AddComponent<DisableOnStart>();
  // Activation copies the layer name and order to the renderer at once, whereas the disabling
  // waits for the first frame. The object is therefore still active until the runner steps.
  sprite.SetActive(true);
  EXPECT_EQ(renderer.sortingLayerName, "Front");
  EXPECT_EQ(renderer.sortingOrder, 7);
  EXPECT_TRUE(sprite.activeSelf());
  runner.Frame(0.1f);
  EXPECT_FALSE(sprite.activeSelf()) << "hidden from its first frame";

  scene.CreateObject("rotation").AddComponent<ScreenAutorotation>();
  Engine::Screen::deviceAutoRotationSetting = [] { return true; };
  // Gaining focus makes the component read the device setting again. The second call, after the
  // setting has changed, must switch the directions off.
  scene.SetApplicationFocus(true);
  EXPECT_TRUE(Engine::Screen::autorotateToLandscapeLeft);
  EXPECT_EQ(Engine::Screen::orientation, Engine::ScreenOrientation::AutoRotation);
  Engine::Screen::deviceAutoRotationSetting = [] { return false; };
  scene.SetApplicationFocus(true);
  EXPECT_FALSE(Engine::Screen::autorotateToPortrait || Engine::Screen::autorotateToLandscapeRight);
}
