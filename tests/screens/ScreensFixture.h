#pragma once
// The miniature game of the meta tests with the real interface on top (the authored layouts and
// animations), pressed through the pointer and the event system as a player would.
#include <string>

#include "app/GameInterface.h"
#include "game/screens/UICoreGame.h"
#include "meta/AppFixture.h"
#include "platform/core/ui/RectTransform.h"

class ScreensFixture : public AppFixture {
 protected:
  UICoreGame& StartScreens() {
    StartApp();
    hud = &GameInterface::Assemble(scene, *app);
    Step();
    return *hud;
  }

  void Step(float seconds = 0.016f) { runner.Frame(seconds, Engine::PointerSample{false, lastTap}); }
  void Wait(float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) Step(0.05f);
  }

  // A press and a release on the middle of the object's rectangle.
  void Tap(const Engine::GameObject& object) {
    const auto* rect = object.GetComponent<Engine::RectTransform>();
    ASSERT_NE(rect, nullptr) << object.name;
    const Engine::Rect area = rect->ScreenRect();
    lastTap = {area.x + area.width / 2, area.y + area.height / 2};
    runner.Frame(0.016f, Engine::PointerSample{true, lastTap});
    runner.Frame(0.016f, Engine::PointerSample{false, lastTap});
  }

  static bool On(const Engine::Ref<Engine::GameObject>& object) { return object && object->activeInHierarchy(); }

  // Every wall of the current level cleaned, the camera settled.
  void CleanLevel() {
    while (!app->CanLevelUp()) CleanSection();
    Wait(0.3f);
  }

  UICoreGame* hud = nullptr;
  Engine::Vec2 lastTap{1, 1};
};
