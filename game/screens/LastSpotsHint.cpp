/*
 * Compares the front wall of the clean queue, frame by frame, with the one seen before. A changed
 * wall or clean ratio restarts the wait; once the ratio is high enough and the wait is over, the
 * markers are placed a single time and then pulsed. showing_ keeps placing and hiding from being
 * repeated.
 */
#include "game/screens/LastSpotsHint.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/cleaning/CleanableSurface.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

void LastSpotsHint::Update() {
  const CleanableSurface* surface =
      cleanController && !cleanController->toClean.empty() ? cleanController->toClean.front().Get() : nullptr;
  const double now = scene().time().time;
  if (!surface || surface->Cleaned) {
    watched_ = surface;
    Hide();
    return;
  }
  // A new wall, or a washed pixel: the player is not stuck.
  if (surface != watched_ || surface->CleanRatio() != lastRatio_) {
    // watched_ is compared but never dereferenced, so it may outlive its wall.
    watched_ = surface;
    lastRatio_ = surface->CleanRatio();
    lastProgress_ = now;
    Hide();
    return;
  }
  if (!showing_ && lastRatio_ >= nearlyClean && now - lastProgress_ >= quietSeconds) Show(*surface);
  if (showing_) Pulse();
}

void LastSpotsHint::Show(const CleanableSurface& surface) {
  // The dirtiest squares of the wall, most dirt first.
  std::vector<std::pair<int, Engine::Vec2>> spots;
  // At least 1, since a step of 0 would never leave the loops below.
  const int cell = std::max(1, cellPixels);
  for (int y = 0; y < surface.Height(); y += cell) {
    for (int x = 0; x < surface.Width(); x += cell) {
      // Squares at the edge are cut short: 100 pixels in cells of 64 leave one from 64 to 100,
      // with its marker at 82.
      const int right = std::min(surface.Width(), x + cell);
      const int top = std::min(surface.Height(), y + cell);
      const int dirty = surface.CountDirtyPixelsInZones(x, y, right, top);
      if (dirty > 0) spots.emplace_back(dirty, surface.PixelToWorldPos((x + right) / 2, (y + top) / 2));
    }
  }
  std::sort(spots.begin(), spots.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t i = 0; i < markers.size(); ++i) {
    if (!markers[i]) continue;
    const bool used = i < spots.size();
    markers[i]->gameObject().SetActive(used);
    if (used) markers[i]->transform().SetPosition(Engine::Vec3(spots[i].second, 0));
  }
  showing_ = true;
}

void LastSpotsHint::Hide() {
  if (!showing_) return;
  for (const auto& marker : markers) {
    if (marker) marker->gameObject().SetActive(false);
  }
  showing_ = false;
}

void LastSpotsHint::Pulse() {
  // A slow breath, so the eye finds it without it flickering.
  const float phase = static_cast<float>(std::sin(scene().time().unscaledTime * 5.0));
  for (const auto& marker : markers) {
    if (!marker || !marker->gameObject().activeSelf()) continue;
    // The sine runs from -1 to 1, so the size swings between 0.8 and 1.2 of markerScale and alpha
    // between 0.35 and 0.95.
    const float scale = markerScale * (1.0f + 0.2f * phase);
    marker->transform().localScale = {scale, scale, 1};
    Engine::Color color = marker->color;
    color.a = 0.65f + 0.3f * phase;
    marker->color = color;
  }
}
