/*
 * Reads the scene's state afresh on each call and turns it into short lines of text.
 */
#include "app/OverlayLines.h"

#include <cinttypes>
#include <cstdio>

#include "game/flow/CoreController.h"
#include "game/meta/SavedDataController.h"

namespace {

// Formats into 96 bytes: snprintf cuts longer text to 95 characters and still terminates it. The
// arguments must match the format's types.
template <class... Args>
std::string Printed(const char* format, Args... args) {
  char text[96];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

}  // namespace

std::vector<std::string> OverlayLines::Of(Engine::Scene& scene) {
  std::vector<std::string> lines;
  const CoreController* core = scene.FindObjectOfType<CoreController>();
  if (!core) return lines;
  // Indices count from 0 and are shown from 1.
  lines.push_back(Printed("Level %d", core->CurrentLevelIdx() + 1));
  lines.push_back(Printed("Wall %d / %d", core->CurrentSectionIdx() + 1, core->CurrentLevel().sectionCount));
  if (auto* data = scene.FindObjectOfType<SavedDataController>()) {
    lines.push_back(Printed("Coins %" PRId64, data->SavedData().inventory.GetCount(SavedDataTUType::CURRENCY)));
  }
  if (const CleanableSurface* surface = core->currentSurface.Get()) {
    // The cast drops the fraction, so a ratio of 0.999 shows as 99%.
    lines.push_back(Printed("Clean %d%%", static_cast<int>(surface->CleanRatio() * 100)));
  }
  return lines;
}
