#pragma once
// A portrait 1080 x 1920 screen with one canvas and an event system, and helpers to place
// elements and to press the pointer.
#include <gtest/gtest.h>

#include <string>

#include "platform/backends/headless/HeadlessRunner.h"
#include "platform/core/Image.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/ui/Canvas.h"
#include "platform/core/ui/EventSystem.h"
#include "platform/core/ui/RectTransform.h"

// Screen centre plus an offset in pixels (the fixture's canvas scale is 1).
inline Engine::Vec2 AtCentre(Engine::Vec2 offset = {}) { return Engine::Vec2{540, 960} + offset; }

class UiFixture : public ::testing::Test {
 protected:
  using Vec2 = Engine::Vec2;

  UiFixture() {
    scene.input().SetScreenSize({1080, 1920});
    Engine::GameObject& canvasObject = scene.CreateObject("canvas");
    canvasObject.AddComponent<Engine::RectTransform>();
    canvas = &canvasObject.AddComponent<Engine::Canvas>();
    scene.CreateObject("events").AddComponent<Engine::EventSystem>();
  }

  // An element at a place given in canvas units from the parent's centre.
  Engine::RectTransform& Element(const std::string& name, Vec2 position, Vec2 size, Engine::GameObject* parent = nullptr) {
    Engine::GameObject& object = scene.CreateObject(name, parent ? parent : &canvas->gameObject());
    Engine::RectTransform& rect = object.AddComponent<Engine::RectTransform>();
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
  }

  Engine::Image& ImageElement(const std::string& name, Vec2 position, Vec2 size, Engine::GameObject* parent = nullptr) {
    return Element(name, position, size, parent).gameObject().AddComponent<Engine::Image>();
  }

  void Press(Vec2 screen) { runner.Frame(0.016f, Engine::PointerSample{true, screen}); }
  void Release(Vec2 screen) { runner.Frame(0.016f, Engine::PointerSample{false, screen}); }
  void Tap(Vec2 screen) {
    Press(screen);
    Release(screen);
  }

  Engine::Scene scene;
  Engine::HeadlessRunner runner{scene};
  Engine::Canvas* canvas = nullptr;
};
