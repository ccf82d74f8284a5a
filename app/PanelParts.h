#pragma once
// Small builders for the panels assembled in code: an element with its rectangle, a localised
// label, a button with a localised caption.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/ui/Button.h"
#include "platform/core/ui/UiText.h"

namespace PanelParts {

// Button colours dark enough for a white caption to read at 4.5 : 1 or more.
inline constexpr Engine::Color GreenButton{0.13f, 0.5f, 0.24f, 1};
inline constexpr Engine::Color GreyButton{0.4f, 0.43f, 0.5f, 1};

// Anchored at the centre of its parent unless told otherwise.
Engine::GameObject& Element(Engine::Scene& scene, const char* name, Engine::GameObject& parent, Engine::Vec2 position,
                            Engine::Vec2 size, Engine::Vec2 anchorMin = {0.5f, 0.5f}, Engine::Vec2 anchorMax = {0.5f, 0.5f});
// A label showing the text of a localisation key (none: the text is set in code).
Engine::UiText& Label(Engine::Scene& scene, const char* name, Engine::GameObject& parent, const std::string& key,
                      float size, Engine::Vec2 position, Engine::Vec2 box, bool bold);
Engine::Button& CaptionButton(Engine::Scene& scene, const char* name, Engine::GameObject& parent, const std::string& key,
                              Engine::Vec2 position, Engine::Vec2 size, Engine::Color color);
// A dimmed backdrop over the whole canvas, catching every press, and a popup panel on it.
Engine::GameObject& Popup(Engine::Scene& scene, Engine::GameObject& root, Engine::Vec2 size);
// A canvas of its own, hidden until shown, in front of canvases with a lower order (the scene's
// event system, which the game's interface adds, serves it).
Engine::GameObject& OverlayCanvas(Engine::Scene& scene, const char* name, int sortingOrder);

}  // namespace PanelParts
