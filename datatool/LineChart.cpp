/*
 * Builds the chart as one string of SVG, with no drawing library. The values are scanned once for
 * their range, which fixes the mapping from figure to y, while the number of labels fixes the one
 * from point to x; lines, dots and labels are placed through these two and the margins. Names and
 * labels are escaped on their way into the markup, and ChartFigure words the figures alike on the
 * axis, in the tooltips and in the legend.
 */
#include "datatool/LineChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gs::datatool {

namespace {

// The margins leave a plot of 720 - 70 - 210 = 440 by 380 - 34 - 40 = 306; the wide right one
// holds the legend. The svg and rect tags repeat 720 and 380 as literals, so a new size must be
// set there too.
constexpr double kWidth = 720, kHeight = 380, kLeft = 70, kRight = 210, kTop = 34, kBottom = 40;
constexpr const char* kColours[] = {"#1f5fbf", "#bf7f1f", "#3f9f3f", "#9f3f9f",
                                    "#bf3f3f", "#3f9f9f", "#7f7f1f", "#000000"};

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// Text for an SVG element or attribute.
std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

std::string ChartFigure(double value, int decimals, const std::string& prefix) {
  // Rounding comes before the sign is chosen, so that -0.004 at two decimals shows as 0.00 and not
  // as -0.00.
  const double rounded = std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
  const std::string digits = Fixed(std::fabs(rounded), decimals);
  if (rounded > 0) return "+" + prefix + digits;
  if (rounded < 0) return "-" + prefix + digits;
  return prefix + digits;
}

std::string LineChartSvg(const LineChart& chart) {
  const std::size_t points = chart.xLabels.size();
  // Starting both at 0 keeps the break-even line inside the plot even when the figures are all
  // gains or all losses.
  double low = 0, high = 0;
  for (const ChartSeries& s : chart.series) {
    for (double v : s.values) {
      low = std::min(low, v);
      high = std::max(high, v);
    }
  }
  // Without this a chart of zeros alone would divide by high - low = 0.
  if (high - low < 1) high = low + 1;
  const double steps = static_cast<double>(std::max<std::size_t>(points, 1));
  // x(0) is the start before the first point, so point i is drawn at x(i + 1): with four points a
  // step is 440 / 4 = 110 and the first point lies at 180.
  auto x = [&](std::size_t i) { return kLeft + (kWidth - kLeft - kRight) * i / steps; };
  auto y = [&](double v) { return kTop + (kHeight - kTop - kBottom) * (high - v) / (high - low); };
  auto figure = [&](double v) { return ChartFigure(v, chart.decimals, chart.prefix); };

  std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"720\" height=\"380\" "
      "viewBox=\"0 0 720 380\" font-family=\"sans-serif\" font-size=\"12\">\n"
      "<rect width=\"720\" height=\"380\" fill=\"white\"/>\n";
  svg += "<text x=\"" + Fixed(kLeft, 0) + "\" y=\"20\">" + Escaped(chart.title) + "</text>\n";
  const std::string zero = Fixed(y(0), 1);
  svg += "<line x1=\"" + Fixed(x(0), 1) + "\" y1=\"" + zero + "\" x2=\"" + Fixed(x(points), 1) +
         "\" y2=\"" + zero + "\" stroke=\"#888\" stroke-dasharray=\"4 3\"/>\n";
  svg += "<text x=\"" + Fixed(x(points) + 6, 1) + "\" y=\"" + Fixed(y(0) + 4, 1) +
         "\" fill=\"#888\">break-even</text>\n";
  for (double v : {high, low}) {
    svg += "<text x=\"" + Fixed(kLeft - 8, 0) + "\" y=\"" + Fixed(y(v) + 4, 1) +
           "\" text-anchor=\"end\">" + Escaped(figure(v)) + "</text>\n";
  }
  for (std::size_t i = 0; i < points; ++i) {
    svg += "<text x=\"" + Fixed(x(i + 1), 1) + "\" y=\"" + Fixed(kHeight - kBottom + 16, 0) +
           "\" text-anchor=\"middle\">" + Escaped(chart.xLabels[i]) + "</text>\n";
  }
  for (std::size_t s = 0; s < chart.series.size(); ++s) {
    const ChartSeries& series = chart.series[s];
    // The ninth series takes the first colour again.
    const std::string colour = kColours[s % std::size(kColours)];
    std::string line = Fixed(x(0), 1) + "," + zero;
    std::string dots;
    for (std::size_t i = 0; i < points && i < series.values.size(); ++i) {
      const std::string at = Fixed(x(i + 1), 1) + "," + Fixed(y(series.values[i]), 1);
      line += " " + at;
      dots += "<circle cx=\"" + Fixed(x(i + 1), 1) + "\" cy=\"" + Fixed(y(series.values[i]), 1) +
              "\" r=\"2.5\" fill=\"" + colour + "\"><title>" + Escaped(series.name) + ", " +
              Escaped(chart.xLabels[i]) + ": " + Escaped(figure(series.values[i])) +
              "</title></circle>\n";
    }
    // A series without values is still at its start of 0.
    const double last = series.values.empty() ? 0.0 : series.values.back();
    svg += "<polyline fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"2\" points=\"" + line +
           "\"/>\n" + dots;
    svg += "<text x=\"" + Fixed(kWidth - kRight + 60, 0) + "\" y=\"" +
           Fixed(kTop + 16.0 * static_cast<double>(s) + 4, 1) + "\" fill=\"" + colour + "\">" +
           Escaped(series.name) + ": " + Escaped(figure(last)) + "</text>\n";
  }
  return svg + "</svg>\n";
}

}  // namespace gs::datatool
