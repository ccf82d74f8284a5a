#pragma once
// RGBA float raster with source-over blending and PNG output.
#include <string>
#include <vector>

#include "color.h"

namespace artgen {

class Canvas {
public:
    Canvas(int width, int height, Color fill = kClear);

    int width() const { return width_; }
    int height() const { return height_; }
    Color& at(int x, int y) { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }
    const Color& at(int x, int y) const { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }

    // Source-over of `c` scaled by coverage.
    void blend(int x, int y, Color c, float coverage);
    // Tints what is already there without adding coverage (shadows on a wall).
    void blendAtop(int x, int y, Color c, float coverage);
    // Paints `layer` (same size) over this canvas.
    void composite(const Canvas& layer);

    bool savePng(const std::string& path) const;

private:
    int width_, height_;
    std::vector<Color> pixels_;
};

// Area-averaged scaled copy of the `from` region of `src` (for thumbnails).
Canvas resample(const Canvas& src, Rect from, int width, int height);

}  // namespace artgen
