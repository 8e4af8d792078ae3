// A plain SVG line chart of running figures week by week (the backtest's units, the
// ledger's dollars): one line per series from a start of 0, the zero line drawn and
// labelled as the break-even, each point titled with its figure and each series' last
// figure in the legend, so that the drawing can be read back and checked.
#pragma once

#include <string>
#include <vector>

namespace gs::datatool {

struct ChartSeries {
  std::string name;            // UTF-8
  std::vector<double> values;  // the running figure after each point of the x axis
};

struct LineChart {
  std::string title;                 // UTF-8
  std::vector<std::string> xLabels;  // one a point, the weeks
  std::vector<ChartSeries> series;
  int decimals = 2;
  std::string prefix;  // put before every figure shown, such as "$"
};

// "+1.50", "-$22.00", "0.00": a figure as the chart labels it.
std::string ChartFigure(double value, int decimals, const std::string& prefix = "");

std::string LineChartSvg(const LineChart& chart);

}  // namespace gs::datatool
