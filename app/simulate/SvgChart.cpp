/*
 * Writes a chart as one complete SVG text. Both ToSvg overloads take the same path: find the
 * largest value, round it up to a tick multiple, write the header and axes, then scale the data
 * linearly into the plot area and add the legend. SVG's y grows downwards, so heights are
 * subtracted from the plot's bottom edge. The helpers keep no state, and a palette index ties each
 * drawn shape to its legend entry.
 */
#include "app/simulate/SvgChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double Width = 760, Height = 440;
// These margins leave a plot of 490 x 350 units; the wide right one holds the legend.
constexpr double Left = 70, Right = 200, Top = 40, Bottom = 50;
// Indexed modulo its size, so a ninth series takes the first colour again.
const char* const Palette[] = {"#2f6fdf", "#e8562a", "#2aa876", "#a44ee0", "#e0a21b", "#16a6c9", "#d9437f", "#6b7a8f"};

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string Escape(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// A round step (1, 2 or 5 times a power of ten) that gives about five ticks up to `top`.
double TickStep(double top) {
  // Written as a negated test so that NaN also ends here, before the logarithm.
  if (!(top > 0)) return 1;
  const double raw = top / 5;
  // For top = 1500, raw is 300 and power 100; 1 and 2 are too small, so the step is 500.
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double k : {1.0, 2.0, 5.0}) {
    if (raw <= k * power) return k * power;
  }
  // Reached when raw is above 5 * power: top = 40 gives raw 8, power 1 and a step of 10.
  return 10 * power;
}

// 1500 reads "1.5k", 40000000 reads "40M".
std::string TickLabel(double v) {
  char label[32];
  if (v >= 1e6) {
    std::snprintf(label, sizeof label, "%gM", v / 1e6);
  } else if (v >= 1e4) {
    // Starts at 10000: 15000 reads "15k", while 1500 is printed in full by the last branch.
    std::snprintf(label, sizeof label, "%gk", v / 1e3);
  } else {
    std::snprintf(label, sizeof label, "%g", v);
  }
  return label;
}

// Only `text` is escaped; `extra` goes in as it stands and must be well-formed attributes.
std::string Text(double x, double y, const std::string& text, const std::string& extra = {}) {
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" " + extra + ">" + Escape(text) + "</text>\n";
}

std::string Header(const std::string& title) {
  // The svg element stays open here; each ToSvg appends the closing tag. The white rectangle comes
  // first because later shapes paint over it.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(Width) + "\" height=\"" + Number(Height) +
         "\" viewBox=\"0 0 " + Number(Width) + " " + Number(Height) +
         "\" font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n" +
         Text(Left, 24, title, "font-size=\"15\" font-weight=\"bold\"");
}

// Grid lines and labels of the y axis from 0 to yTop, the axis names.
std::string Axes(double yTop, const std::string& xLabel, const std::string& yLabel) {
  std::string out;
  const double plotH = Height - Top - Bottom;
  const double step = TickStep(yTop);
  // Repeated adding drifts for steps such as 0.2, so the small tolerance keeps the line at yTop
  // itself.
  for (double v = 0; v <= yTop + step * 1e-6; v += step) {
    const double y = Top + plotH - v / yTop * plotH;
    out += "<line x1=\"" + Number(Left) + "\" y1=\"" + Number(y) + "\" x2=\"" + Number(Width - Right) + "\" y2=\"" +
           Number(y) + "\" stroke=\"#ddd\"/>\n";
    out += Text(Left - 6, y + 4, TickLabel(v), "text-anchor=\"end\"");
  }
  out += Text((Left + Width - Right) / 2, Height - 12, xLabel, "text-anchor=\"middle\"");
  // Rotating about the text's own anchor, (16, 215), keeps the label centred beside the plot.
  out += Text(16, Top + plotH / 2, yLabel,
              "text-anchor=\"middle\" transform=\"rotate(-90 16 " + Number(Top + plotH / 2) + ")\"");
  return out;
}

std::string LegendEntry(size_t index, const std::string& name, const std::string& color) {
  const double y = Top + 10 + static_cast<double>(index) * 20;
  return "<rect x=\"" + Number(Width - Right + 16) + "\" y=\"" + Number(y - 9) + "\" width=\"14\" height=\"10\" fill=\"" +
         color + "\"/>\n" + Text(Width - Right + 36, y, name);
}

}  // namespace

std::string ToSvg(const LineChart& chart) {
  double xTop = 0, yTop = 0;
  for (const ChartSeries& series : chart.series) {
    for (const auto& [x, y] : series.points) {
      xTop = std::max(xTop, x);
      yTop = std::max(yTop, y);
    }
  }
  // Keeps the divisions by xTop below valid when there are no points or all x are zero.
  if (!(xTop > 0)) xTop = 1;
  // A maximum of 1100 has step 500 and becomes 1500, so the top grid line lies on the plot's edge.
  yTop = yTop > 0 ? std::ceil(yTop / TickStep(yTop)) * TickStep(yTop) : 1;
  const double plotW = Width - Left - Right, plotH = Height - Top - Bottom;
  std::string out = Header(chart.title) + Axes(yTop, chart.xLabel, chart.yLabel);
  const double step = TickStep(xTop);
  for (double v = 0; v <= xTop + step * 1e-6; v += step) {
    out += Text(Left + v / xTop * plotW, Top + plotH + 16, TickLabel(v), "text-anchor=\"middle\"");
  }
  for (size_t i = 0; i < chart.series.size(); ++i) {
    const std::string color = Palette[i % std::size(Palette)];
    std::string path;
    for (const auto& [x, y] : chart.series[i].points) {
      path += (path.empty() ? "M" : " L") + Number(Left + x / xTop * plotW) + " " + Number(Top + plotH - y / yTop * plotH);
    }
    out += "<path d=\"" + path + "\" fill=\"none\" stroke=\"" + color + "\" stroke-width=\"2\"/>\n";
    out += LegendEntry(i, chart.series[i].name, color);
  }
  return out + "</svg>\n";
}

std::string ToSvg(const StackedBars& chart) {
  double yTop = 0;
  for (const std::vector<double>& bar : chart.values) {
    double sum = 0;
    // Negative parts count as zero, just as when they are drawn below.
    for (const double v : bar) sum += std::max(v, 0.0);
    yTop = std::max(yTop, sum);
  }
  yTop = yTop > 0 ? std::ceil(yTop / TickStep(yTop)) * TickStep(yTop) : 1;
  const double plotW = Width - Left - Right, plotH = Height - Top - Bottom;
  std::string out = Header(chart.title) + Axes(yTop, "", chart.yLabel);
  const double slot = plotW / static_cast<double>(std::max<size_t>(chart.bars.size(), 1));
  for (size_t b = 0; b < chart.bars.size(); ++b) {
    // A bar fills the middle 60 % of its slot: with five bars a slot is 98 wide and the first bar
    // runs from 89.6 to 148.4.
    const double x = Left + slot * (static_cast<double>(b) + 0.2);
    double base = 0;
    // A missing or short row of values just draws fewer parts; the bar keeps its label.
    for (size_t l = 0; l < chart.layers.size() && b < chart.values.size() && l < chart.values[b].size(); ++l) {
      const double v = std::max(chart.values[b][l], 0.0);
      const double y0 = Top + plotH - (base + v) / yTop * plotH;
      out += "<rect x=\"" + Number(x) + "\" y=\"" + Number(y0) + "\" width=\"" + Number(slot * 0.6) + "\" height=\"" +
             Number(v / yTop * plotH) + "\" fill=\"" + Palette[l % std::size(Palette)] + "\"/>\n";
      base += v;
    }
    out += Text(x + slot * 0.3, Top + plotH + 16, chart.bars[b], "text-anchor=\"middle\"");
  }
  for (size_t l = 0; l < chart.layers.size(); ++l) out += LegendEntry(l, chart.layers[l], Palette[l % std::size(Palette)]);
  return out + "</svg>\n";
}
