/*
 * Turns strings into polygon shapes by reading glyph outlines through stb_truetype. loadFont has
 * to run first, because it fills the one shared font object that measuring and shape building both
 * read. textShape asks textWidth for the total width to centre the line, then repeats the same
 * advance, tracking and kerning steps, so a spacing change in one must be made in the other.
 */
#include "text.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace artgen {

namespace {

struct Font {
    // The info struct keeps a pointer into these bytes, so they must stay loaded and unmoved while
    // glyphs are read.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float capHeight = 1;  // in font units
};

Font& font() {
    static Font instance;
    return instance;
}

// Pixels per font unit: with a cap height of 1500 units, a height of 30 gives 0.02.
float scaleFor(float height) { return height / font().capHeight; }

}  // namespace

void loadFont(const std::string& path) {
    Font& f = font();
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open font " + path);
    f.data.assign(std::istreambuf_iterator<char>(in), {});
    if (!stbtt_InitFont(&f.info, f.data.data(), 0)) throw std::runtime_error("bad font " + path);
    int x0, y0, x1, y1;
    // The top of a flat capital, measured from the baseline, serves as the cap height.
    stbtt_GetCodepointBox(&f.info, 'H', &x0, &y0, &x1, &y1);
    f.capHeight = float(y1);
}

float textWidth(const std::string& text, float height, float tracking) {
    const Font& f = font();
    float s = scaleFor(height), w = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        int advance, bearing;
        stbtt_GetCodepointHMetrics(&f.info, text[i], &advance, &bearing);
        w += float(advance) * s + tracking;
        if (i + 1 < text.size()) w += float(stbtt_GetCodepointKernAdvance(&f.info, text[i], text[i + 1])) * s;
    }
    // The loop adds tracking after every glyph, so the trailing one comes off: three letters have
    // two gaps.
    return w - tracking;
}

Shape textShape(const std::string& text, Vec2 origin, float height, float skew, float tracking) {
    const Font& f = font();
    float s = scaleFor(height);
    float width = textWidth(text, height, tracking);
    float penX = origin.x - width * 0.5f;
    std::vector<std::vector<Vec2>> contours;
    for (size_t i = 0; i < text.size(); ++i) {
        stbtt_vertex* verts = nullptr;
        int n = stbtt_GetCodepointShape(&f.info, text[i], &verts);
        auto toPixel = [&](float fx, float fy) {
            // Font y grows upwards and pixel y downwards, hence the subtraction. Skew then shifts
            // by height above the baseline: at 0.2, a point 10 pixels up moves 2 right.
            float y = origin.y - fy * s;
            return Vec2{penX + fx * s + (origin.y - y) * skew, y};
        };
        Vec2 last{};
        for (int k = 0; k < n; ++k) {
            const stbtt_vertex& v = verts[k];
            Vec2 p = toPixel(v.x, v.y);
            if (v.type == STBTT_vmove) {
                contours.emplace_back();
                contours.back().push_back(p);
            } else if (v.type == STBTT_vline) {
                contours.back().push_back(p);
            } else {
                // Quadratic (or cubic, flattened through its first control) curve.
                Vec2 c = toPixel(v.cx, v.cy);
                const int steps = 8;
                for (int t = 1; t <= steps; ++t) {
                    float u = float(t) / steps;
                    // Starts at t = 1 because the curve's start point is already in the contour; u
                    // = 1 lands on p.
                    contours.back().push_back(lerp(lerp(last, c, u), lerp(c, p, u), u));
                }
            }
            last = p;
        }
        stbtt_FreeShape(&f.info, verts);
        int advance, bearing;
        stbtt_GetCodepointHMetrics(&f.info, text[i], &advance, &bearing);
        penX += float(advance) * s + tracking;
        if (i + 1 < text.size()) penX += float(stbtt_GetCodepointKernAdvance(&f.info, text[i], text[i + 1])) * s;
    }
    return polygons(std::move(contours));
}

}  // namespace artgen
