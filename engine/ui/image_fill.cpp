#include "engine/ui/image_fill.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

void AddQuad(std::vector<Vec2>& out, Vec2 lo, Vec2 hi) {
  out.insert(out.end(), {lo, {hi.x, lo.y}, hi, lo, hi, {lo.x, hi.y}});
}

// Where a ray from the centre, turned `deg` clockwise from straight up, leaves the unit square.
Vec2 EdgePoint(float deg) {
  float r = deg * kDegToRad;
  Vec2 d{std::sin(r), std::cos(r)};
  float m = std::max(std::fabs(d.x), std::fabs(d.y));
  return Vec2{0.5f, 0.5f} + d * (0.5f / m);
}

}  // namespace

std::vector<Vec2> FillTriangles(FillMethod method, float amount) {
  std::vector<Vec2> out;
  float a = std::clamp(amount, 0.0f, 1.0f);
  if (method == FillMethod::None || a >= 1.0f) {
    AddQuad(out, {0, 0}, {1, 1});
    return out;
  }
  if (a <= 0.0f) return out;
  switch (method) {
    case FillMethod::Horizontal:
      AddQuad(out, {0, 0}, {a, 1});
      break;
    case FillMethod::Vertical:
      AddQuad(out, {0, 0}, {1, a});
      break;
    case FillMethod::Radial: {
      // A fan from the centre; between two consecutive angles the edge is one straight side, so
      // stopping at every corner the sweep passes makes the triangles exact.
      float end = a * 360.0f;
      std::vector<float> angles{0};
      for (float corner : {45.0f, 135.0f, 225.0f, 315.0f})
        if (corner < end) angles.push_back(corner);
      angles.push_back(end);
      const Vec2 c{0.5f, 0.5f};
      for (size_t i = 0; i + 1 < angles.size(); ++i)
        out.insert(out.end(), {c, EdgePoint(angles[i]), EdgePoint(angles[i + 1])});
      break;
    }
    case FillMethod::None:
      break;
  }
  return out;
}

}  // namespace engine::ui
