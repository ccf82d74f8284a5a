/*
 * Shows two strips of text over the game, problems at the top and reloads at the bottom. Fill sets
 * the text, height and visibility of either one, and an empty list hides it. Only the reloads
 * strip has a time limit, which Update checks unless the list is kept.
 */
#include "app/ReloadBanner.h"

#include <algorithm>

#include "app/PanelParts.h"
#include "platform/core/Image.h"
#include "platform/core/ui/RectTransform.h"

namespace {

using Engine::GameObject;

constexpr float Margin = 12;

// A strip across the canvas at its top or bottom, with one text of several lines.
GameObject& Strip(Engine::Scene& scene, const char* name, GameObject& root, bool top, Engine::Color color) {
  // Both anchors lie on one edge and span the full width, so the strip follows the canvas's width
  // and its height is what Fill sets.
  GameObject& strip = PanelParts::Element(scene, name, root, {}, {0, 0}, {0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
  auto& rect = *strip.GetComponent<Engine::RectTransform>();
  // The pivot on the same edge makes the strip grow inwards, not off the screen.
  rect.SetPivot({0.5f, top ? 1.0f : 0.0f});
  auto& background = strip.AddComponent<Engine::Image>();
  background.color = color;
  background.raycastTarget = false;
  Engine::UiText& label = PanelParts::Label(scene, "Text", strip, "", 34, {}, {}, false);
  label.color = {1, 1, 1, 1};
  label.alignment = Engine::TextAlignment::TopLeft;
  label.wrap = true;
  auto& labelRect = *label.gameObject().GetComponent<Engine::RectTransform>();
  labelRect.SetAnchors({0, 0}, {1, 1});
  // The label fills the strip less 24 each way, a margin of 12 on every side. Fill adds the same
  // margins to the height.
  labelRect.SetSizeDelta({-2 * Margin, -2 * Margin});
  strip.SetActive(false);
  return strip;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

void ReloadBanner::Fill(GameObject& panel, TextWrapper& text, const std::vector<std::string>& lines) {
  text.SetText(Joined(lines));
  // Each line may wrap once on a narrow screen.
  const float height = 2 * Margin + LineHeight * static_cast<float>(2 * lines.size());
  panel.GetComponent<Engine::RectTransform>()->SetSizeDelta({0, height});
  panel.SetActive(!lines.empty());
}

void ReloadBanner::ShowProblems(const std::vector<std::string>& lines) {
  if (problemsPanel && problemsText) Fill(*problemsPanel, *problemsText, lines);
}

void ReloadBanner::ShowReloads(const std::vector<std::string>& lines) {
  if (!reloadsPanel || !reloadsText) return;
  Fill(*reloadsPanel, *reloadsText, lines);
  // Unscaled time runs on while the game is paused, so the strip still goes away. Each reload
  // starts the three seconds again.
  hideReloadsAt_ = scene().time().unscaledTime + ReloadsShownSeconds;
}

void ReloadBanner::KeepReloads(bool keep, const std::vector<std::string>& lines) {
  kept_ = keep;
  if (!reloadsPanel || !reloadsText) return;
  // Letting go of the list hides it at once, through the empty list, without waiting for the time
  // limit.
  Fill(*reloadsPanel, *reloadsText, keep ? lines : std::vector<std::string>{});
}

void ReloadBanner::Update() {
  if (kept_ || !reloadsPanel || !reloadsPanel->activeSelf()) return;
  if (scene().time().unscaledTime >= hideReloadsAt_) reloadsPanel->SetActive(false);
}

ReloadBanner& ReloadBanner::Build(Engine::Scene& scene) {
  GameObject& root = PanelParts::OverlayCanvas(scene, "ReloadBanner", SortingOrder);
  root.GetComponent<Engine::RectTransform>()->Stretch();
  ReloadBanner& banner = root.AddComponent<ReloadBanner>();
  GameObject& problems = Strip(scene, "Problems", root, true, {0.72f, 0.1f, 0.12f, 0.92f});
  banner.problemsPanel = &problems;
  // The strips are still inactive here, so the search has to include inactive children.
  banner.problemsText = problems.GetComponentInChildren<TextWrapper>(true);
  GameObject& reloads = Strip(scene, "Reloads", root, false, {0.1f, 0.14f, 0.22f, 0.85f});
  banner.reloadsPanel = &reloads;
  banner.reloadsText = reloads.GetComponentInChildren<TextWrapper>(true);
  // The root must be active for Update to run; the strips stay hidden until they get lines.
  root.SetActive(true);
  return banner;
}
