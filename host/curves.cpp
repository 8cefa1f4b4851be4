// The host units library's stored charts (uomcv32.h): a value read off a
// family of curves, one curve per value of the chart's parameter.
#include <cmath>
#include <cstddef>
#include <vector>

#include "host/standin/context.h"
#include "host/standin/store.h"
#include "host/uomcv32.h"

namespace {

// Straight line through (x0, y0) and (x1, y1) at x.
double Between(double x0, double y0, double x1, double y1, double x) {
  return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
}

// One curve at x; its points stand in increasing x (the loader checks).
double OnCurve(const std::vector<standin::CurvePoint>& points, double x) {
  if (points.empty()) return 0.0;
  if (x <= points.front().x) return points.front().y;
  if (x >= points.back().x) return points.back().y;
  std::size_t i = 1;
  while (points[i].x < x) ++i;
  return Between(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, x);
}

}  // namespace

double poly_get_from_objects(const char* table, const char* parameter, double value, double x) {
  const standin::Store* store = standin::CurrentStore();
  if (store == nullptr || table == nullptr || parameter == nullptr || !std::isfinite(value) ||
      !std::isfinite(x))
    return 0.0;
  const standin::CurveTable* chart = store->FindCurveTable(table);
  if (chart == nullptr || chart->curves.empty() || !standin::SameName(chart->parameter, parameter))
    return 0.0;
  const std::vector<standin::Curve>& curves = chart->curves;
  if (value <= curves.front().value) return OnCurve(curves.front().points, x);
  if (value >= curves.back().value) return OnCurve(curves.back().points, x);
  std::size_t i = 1;
  while (curves[i].value < value) ++i;
  return Between(curves[i - 1].value, OnCurve(curves[i - 1].points, x), curves[i].value,
                 OnCurve(curves[i].points, x), value);
}
