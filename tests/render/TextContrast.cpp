/*
 * Finds the letters by comparing two captures of the same moment, one as drawn and one with the
 * texts' alpha at zero. For each letter pixel it rebuilds the text colour over its background in
 * floats and takes their contrast ratio, then reports the median for the text. The small colour
 * helpers work on channels from 0 to 1.
 */
#include "tests/render/TextContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/ui/RectTransform.h"
#include "platform/core/ui/RichText.h"
#include "platform/core/ui/TextGraphic.h"

namespace {

struct Rgb {
  float r, g, b;
};

float Linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
float Luminance(Rgb c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }
// The lighter colour always goes on top, so argument order does not matter. Equal colours give 1,
// and white on black gives 1.05 / 0.05 = 21.
float Ratio(Rgb a, Rgb b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
Rgb Over(const Engine::Color& top, Rgb under) {
  return {top.r * top.a + under.r * (1 - top.a), top.g * top.a + under.g * (1 - top.a),
          top.b * top.a + under.b * (1 - top.a)};
}
Rgb ToRgb(Engine::Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f}; }
int Difference(Engine::Color32 a, Engine::Color32 b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

bool Shown(const Engine::TextGraphic& text) {
  return text.isActiveAndEnabled() && !text.text.empty() && text.EffectiveColor().a > 0.5f;
}

}  // namespace

std::vector<TextContrast> MeasureTextContrasts(Engine::GameObject& root,
                                               const std::function<Engine::FramePixels()>& draw) {
  std::vector<Engine::TextGraphic*> texts;
  for (Engine::TextGraphic* text : root.GetComponentsInChildren<Engine::TextGraphic>()) {
    if (Shown(*text)) texts.push_back(text);
  }
  const Engine::FramePixels with = draw();
  std::vector<Engine::Color> colors;
  for (Engine::TextGraphic* text : texts) {
    colors.push_back(text->color);
    text->color.a = 0;
  }
  const Engine::FramePixels without = draw();
  // Colours go back before measuring, because EffectiveColor is read below and must not see the
  // zeroed alpha.
  for (size_t i = 0; i < texts.size(); ++i) texts[i]->color = colors[i];

  std::vector<TextContrast> measured;
  for (Engine::TextGraphic* text : texts) {
    const Engine::Rect rect = text->rectTransform()->ScreenRect();
    const int x0 = std::max(0, static_cast<int>(rect.x)), x1 = std::min(with.width, static_cast<int>(rect.x + rect.width));
    // Screen rectangles count from the bottom, pictures from the top.
    const int y0 = std::max(0, with.height - static_cast<int>(rect.y + rect.height));
    // In a 960-pixel-high frame, a rectangle at y 100 and 50 high covers rows 810 to 859.
    const int y1 = std::min(with.height, with.height - static_cast<int>(rect.y));
    int strongest = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) strongest = std::max(strongest, Difference(with.At(x, y), without.At(x, y)));
    }
    if (strongest < 24) continue;  // nothing of it drawn here (clipped, or off the frame)
    const auto* rich = dynamic_cast<const Engine::RichText*>(text);
    const bool outlined = rich && rich->outlineWidth > 0;
    const Engine::Color fill = text->EffectiveColor();
    std::vector<float> ratios;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        // The letters' own pixels, not the soft edges between them and the outline.
        if (Difference(with.At(x, y), without.At(x, y)) * 2 < strongest) continue;
        Rgb behind = ToRgb(without.At(x, y));
        if (outlined) behind = Over(rich->outlineColor, behind);
        ratios.push_back(Ratio(Over(fill, behind), behind));
      }
    }
    // The list cannot be empty: the pixel that set strongest always passes the half-strength test.
    // With an even count this picks the upper of the two middle values.
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(ratios.size() / 2), ratios.end());
    measured.push_back({text->text, ratios[ratios.size() / 2]});
  }
  return measured;
}
