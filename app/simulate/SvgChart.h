#pragma once
// A small SVG writer for the simulator's charts: lines over a shared x axis, and stacked bars.
#include <string>
#include <utility>
#include <vector>

struct ChartSeries {
  std::string name;
  std::vector<std::pair<double, double>> points;  // (x, y), x increasing
};

struct LineChart {
  std::string title, xLabel, yLabel;
  std::vector<ChartSeries> series;
};

struct StackedBars {
  std::string title, yLabel;
  std::vector<std::string> bars;    // one bar per entry
  std::vector<std::string> layers;  // the parts stacked in each bar, bottom first
  std::vector<std::vector<double>> values;  // values[bar][layer]
};

std::string ToSvg(const LineChart& chart);
std::string ToSvg(const StackedBars& chart);
