#pragma once
// Building blocks for the city backgrounds: sky, sun, clouds, skylines,
// water, ground strip and the final haze that pushes scenery back.
#include <cstdint>

#include "canvas.h"
#include "draw.h"

namespace artgen {

constexpr int kBgWidth = 1080;
constexpr int kBgHeight = 1920;
// Top of the street strip every background ends with.
constexpr float kGroundY = 1640;

void drawSky(Canvas& c, Color top, Color horizon, float horizonY);
void drawSun(Canvas& c, Vec2 center, float radius, Color color);
void drawCloud(Canvas& c, Vec2 center, float scale, float alpha = 0.9f);
// Row of plain block buildings with lit windows between x0 and x1.
void drawSkylineRow(Canvas& c, float x0, float x1, float baseY, float minH, float maxH, Color color, uint32_t seed,
                    bool windows);
// Simple gabled or flat town-house silhouettes with lit windows along a baseline.
void drawRooftops(Canvas& c, float baseY, float minH, float maxH, Color color, uint32_t seed, bool gables);
// Pavement, kerb and road at the bottom of the picture.
void drawStreet(Canvas& c, Color pavement, Color road);
// Rounded cobblestones over the pavement band (old-town streets).
void drawCobbles(Canvas& c, Color stone, uint32_t seed);
// Tower whose silhouette tapers with a curved profile (Eiffel, Tokyo Tower).
Shape latticeTowerShape(Vec2 base, float height, float baseHalfWidth);
// Calm water band with horizontal shimmer lines.
void drawWater(Canvas& c, float y0, float y1, Color top, Color bottom, uint32_t seed);
// Palm tree silhouette or coloured palm.
void drawPalm(Canvas& c, Vec2 base, float height, float lean, Color trunk, Color leaves);
// Soft and slightly desaturated, so the wall in front stands out.
void applyHaze(Canvas& c, Color haze, float amount, float desaturation);

}  // namespace artgen
