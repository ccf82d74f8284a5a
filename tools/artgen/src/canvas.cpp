/*
 * Keeps straight-alpha pixels row by row and mixes new colour into them one pixel at a time.
 * blend() is the base operation, composite() runs it over a whole layer, and savePng() turns the
 * floats into bytes only at the end. Both blend methods ignore coordinates outside the raster,
 * while at() does not check them.
 */
#include "canvas.h"

#include <stb_image_write.h>

#include <cmath>

namespace artgen {

Canvas::Canvas(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(size_t(width) * size_t(height), fill) {}

void Canvas::blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float sa = c.a * coverage;
    if (sa <= 0) return;
    Color& d = at(x, y);
    // Colours are weighted by alpha and then divided by the result, so a clear pixel takes the new
    // colour undarkened: red at coverage 0.5 leaves alpha 0.5 and still full red.
    float outA = sa + d.a * (1 - sa);
    if (outA <= 0) return;
    float k = d.a * (1 - sa);
    d.r = (c.r * sa + d.r * k) / outA;
    d.g = (c.g * sa + d.g * k) / outA;
    d.b = (c.b * sa + d.b * k) / outA;
    d.a = outA;
}

void Canvas::blendAtop(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Color& d = at(x, y);
    float k = c.a * coverage;
    d = {lerp(d.r, c.r, k), lerp(d.g, c.g, k), lerp(d.b, c.b, k), d.a};
}

void Canvas::composite(const Canvas& layer) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) blend(x, y, layer.at(x, y), 1.f);
}

bool Canvas::savePng(const std::string& path) const {
    std::vector<unsigned char> bytes(pixels_.size() * 4);
    // Clamping first keeps values outside 0 to 1 from overflowing the byte.
    auto quantize = [](float v) { return (unsigned char)std::lround(clamp01(v) * 255.f); };
    for (size_t i = 0; i < pixels_.size(); ++i) {
        const Color& c = pixels_[i];
        // Fully transparent pixels get a fixed colour so they compress well.
        bool empty = quantize(c.a) == 0;
        bytes[i * 4 + 0] = empty ? 0 : quantize(c.r);
        bytes[i * 4 + 1] = empty ? 0 : quantize(c.g);
        bytes[i * 4 + 2] = empty ? 0 : quantize(c.b);
        bytes[i * 4 + 3] = quantize(c.a);
    }
    return stbi_write_png(path.c_str(), width_, height_, 4, bytes.data(), width_ * 4) != 0;
}

Canvas resample(const Canvas& src, Rect from, int width, int height) {
    Canvas out(width, height);
    float sx = from.width() / float(width), sy = from.height() / float(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Neighbouring boxes meet at their edges, and each is at least one pixel wide so
            // enlarging still samples something. With sx 2.5 and x0 0, output 0 reads columns 0 to
            // 1 and output 1 reads 2 to 4.
            int xa = int(from.x0 + float(x) * sx), xb = std::max(xa + 1, int(from.x0 + float(x + 1) * sx));
            int ya = int(from.y0 + float(y) * sy), yb = std::max(ya + 1, int(from.y0 + float(y + 1) * sy));
            Color sum{};
            float n = 0;
            for (int v = ya; v < yb && v < src.height(); ++v)
                for (int u = xa; u < xb && u < src.width(); ++u) {
                    const Color& c = src.at(u, v);
                    // Weighting by alpha keeps the colour of clear pixels from bleeding into
                    // edges.
                    sum.r += c.r * c.a;
                    sum.g += c.g * c.a;
                    sum.b += c.b * c.a;
                    sum.a += c.a;
                    n += 1;
                }
            if (sum.a > 0) out.at(x, y) = {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / n};
        }
    }
    return out;
}

}  // namespace artgen
