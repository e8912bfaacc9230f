// World-space collision shapes and the exact tests between them. A box is kept as a centre and
// two half axes: turned about z it is an oriented box, and a rotation that tips it out of the
// screen plane squashes it into a parallelogram or, edge-on, a segment, which the tests handle.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/math/vec.h"

namespace engine {

struct Aabb {
  Vec2 min, max;
};

inline bool IsFinite(const Aabb& b) {
  return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) &&
         std::isfinite(b.max.y);
}

inline bool AabbOverlap(const Aabb& a, const Aabb& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

struct Shape {
  enum class Kind : uint8_t { kCircle, kBox };
  Kind kind = Kind::kCircle;
  bool aligned = false;  // a box whose half axes lie along x and y: its bounds are the box
  Vec2 center{};
  float radius = 0;       // circle
  Vec2 halfU{}, halfV{};  // box: its corners are center ± halfU ± halfV
  // Box: the unit axes to separate on (its edge normals, or for a segment or point the ones
  // that still tell it apart).
  Vec2 axes[2]{};
};

inline Shape MakeCircle(Vec2 center, float radius) {
  Shape s;
  s.kind = Shape::Kind::kCircle;
  s.center = center;
  s.radius = std::fabs(radius);
  return s;
}
// Makes `s` that box, in place.
void SetBox(Shape& s, Vec2 center, Vec2 halfU, Vec2 halfV);
inline Shape MakeBox(Vec2 center, Vec2 halfU, Vec2 halfV) {
  Shape s;
  SetBox(s, center, halfU, halfV);
  return s;
}

inline Aabb Bounds(const Shape& s) {
  const Vec2 ext = s.kind == Shape::Kind::kCircle
                       ? Vec2{s.radius, s.radius}
                       : Vec2{std::fabs(s.halfU.x) + std::fabs(s.halfV.x),
                              std::fabs(s.halfU.y) + std::fabs(s.halfV.y)};
  return {s.center - ext, s.center + ext};
}
// False for a shape with a non-finite coordinate (a broken transform): such a shape touches
// nothing.
bool IsFinite(const Shape& s);

// The overlap along the axis of least overlap: depth > 0 is penetration, 0 touching, < 0 a gap
// (at least that wide). `normal` is a unit vector pointing from a toward b; moving a by
// -normal * depth separates them.
struct Penetration {
  float depth = 0;
  Vec2 normal{1, 0};
};
Penetration Collide(const Shape& a, const Shape& b);

// Touching counts as overlapping. Two circles, two boxes along the axes and a circle against such
// a box are told apart here, inline: most pairs are; only turned boxes take the full test.
[[gnu::always_inline]] inline bool Overlaps(const Shape& a, const Shape& b) {
  const bool aCircle = a.kind == Shape::Kind::kCircle, bCircle = b.kind == Shape::Kind::kCircle;
  if (aCircle && bCircle) {
    const float r = a.radius + b.radius;
    return (b.center - a.center).LengthSquared() <= r * r;
  }
  if (a.aligned && b.aligned) return AabbOverlap(Bounds(a), Bounds(b));
  if ((aCircle && b.aligned) || (bCircle && a.aligned)) {
    const Shape& circle = aCircle ? a : b;
    const Aabb box = Bounds(aCircle ? b : a);
    // The box's point nearest the circle's centre.
    const Vec2 nearest{std::fmin(std::fmax(circle.center.x, box.min.x), box.max.x),
                       std::fmin(std::fmax(circle.center.y, box.min.y), box.max.y)};
    return (circle.center - nearest).LengthSquared() <= circle.radius * circle.radius;
  }
  return Collide(a, b).depth >= 0;
}
bool Contains(const Shape& s, Vec2 point);

}  // namespace engine
