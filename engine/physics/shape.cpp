#include "engine/physics/shape.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kTiny = 1e-12f;

Vec2 Perp(Vec2 v) { return {-v.y, v.x}; }

float ProjectedRadius(const Shape& s, Vec2 axis) {
  if (s.kind == Shape::Kind::kCircle) return s.radius;
  return std::fabs(Dot(s.halfU, axis)) + std::fabs(Dot(s.halfV, axis));
}

// The box corner nearest to p.
Vec2 NearestCorner(const Shape& box, Vec2 p) {
  Vec2 best = box.center;
  float bestSq = std::numeric_limits<float>::infinity();
  for (float su : {-1.0f, 1.0f})
    for (float sv : {-1.0f, 1.0f}) {
      Vec2 c = box.center + box.halfU * su + box.halfV * sv;
      float sq = (c - p).LengthSquared();
      if (sq < bestSq) {
        bestSq = sq;
        best = c;
      }
    }
  return best;
}

Penetration CircleCircle(const Shape& a, const Shape& b) {
  Vec2 d = b.center - a.center;
  float dist = d.Length();
  Penetration p;
  p.depth = a.radius + b.radius - dist;
  if (dist > kTiny) p.normal = d / dist;
  return p;
}

}  // namespace

void SetBox(Shape& s, Vec2 center, Vec2 halfU, Vec2 halfV) {
  s.kind = Shape::Kind::kBox;
  s.center = center;
  s.radius = 0;
  s.halfU = halfU;
  s.halfV = halfV;
  s.aligned = (halfU.y == 0 && halfV.x == 0) || (halfU.x == 0 && halfV.y == 0);
  float lu = halfU.Length(), lv = halfV.Length();
  float area = std::fabs(halfU.x * halfV.y - halfU.y * halfV.x);
  if (area > 1e-6f * lu * lv && area > kTiny) {
    s.axes[0] = Perp(halfU) / lu;
    s.axes[1] = Perp(halfV) / lv;
  } else if (lu > kTiny || lv > kTiny) {
    // Flat: a segment along its longer half axis. Its own direction also separates.
    Vec2 d = lu >= lv ? halfU / lu : halfV / lv;
    s.axes[0] = Perp(d);
    s.axes[1] = d;
  } else {
    s.axes[0] = {1, 0};
    s.axes[1] = {0, 1};
  }
}

bool IsFinite(const Shape& s) {
  // A non-finite centre, radius or half axis shows in the bounds.
  return IsFinite(Bounds(s));
}

Penetration Collide(const Shape& a, const Shape& b) {
  const bool aCircle = a.kind == Shape::Kind::kCircle;
  const bool bCircle = b.kind == Shape::Kind::kCircle;
  if (aCircle && bCircle) return CircleCircle(a, b);

  // Separating axes: the boxes' own axes, and for a circle the line from its centre to the
  // box's nearest corner (which decides when the circle sits off a corner).
  Vec2 axes[5];
  int n = 0;
  for (const Shape* s : {&a, &b})
    if (s->kind == Shape::Kind::kBox) {
      axes[n++] = s->axes[0];
      axes[n++] = s->axes[1];
    }
  if (aCircle || bCircle) {
    const Shape& circle = aCircle ? a : b;
    const Shape& box = aCircle ? b : a;
    Vec2 d = NearestCorner(box, circle.center) - circle.center;
    float len = d.Length();
    if (len > kTiny) axes[n++] = d / len;
  }

  Vec2 between = b.center - a.center;
  Penetration best;
  best.depth = std::numeric_limits<float>::infinity();
  for (int i = 0; i < n; ++i) {
    Vec2 axis = axes[i];
    float along = Dot(between, axis);
    float overlap = ProjectedRadius(a, axis) + ProjectedRadius(b, axis) - std::fabs(along);
    if (overlap < best.depth) {
      best.depth = overlap;
      best.normal = along < 0 ? -axis : axis;
    }
  }
  return best;
}

bool Contains(const Shape& s, Vec2 point) { return Overlaps(s, MakeCircle(point, 0)); }

}  // namespace engine
