/*
 * Places lines downwards from the top of the screen, laying each out twice, as shadow and as text,
 * and tracking the widest. The band is sized last, because it depends on that width and on where
 * the last baseline ended up.
 */
#include "platform/render/OverlayText.h"

#include <algorithm>

namespace Engine {

OverlayText OverlayText::LayOut(const OverlayFont& font, const std::vector<std::string>& lines, int screenHeight) {
  OverlayText out;
  if (lines.empty() || !font.loaded()) return out;
  const float padding = font.lineHeight() * 0.4f;
  const float lineStep = font.lineHeight() * 1.15f;
  float widest = 0;
  float baseline = static_cast<float>(screenHeight) - padding - font.lineHeight() * 0.8f;
  for (const std::string& line : lines) {
    font.Layout(line, padding + 2, baseline - 2, Color32{0, 0, 0, 200}, out.shadow);
    widest = std::max(widest, font.Layout(line, padding, baseline, Color32{255, 255, 255, 255}, out.text));
    baseline -= lineStep;
  }
  const float bandTop = static_cast<float>(screenHeight);
  // The loop steps once past the last line, so one step is added back. With line height 20, screen
  // height 1080 and two lines, baselines are 1056 and 1033, and the band ends at 1019.
  const float bandBottom = baseline + lineStep - padding - font.lineHeight() * 0.3f;
  const float bandRight = widest + padding * 2;
  out.band.corners = {Vec2{0, bandBottom}, Vec2{bandRight, bandBottom}, Vec2{bandRight, bandTop}, Vec2{0, bandTop}};
  out.band.color = Color32{20, 24, 32, 150};
  return out;
}

}  // namespace Engine
