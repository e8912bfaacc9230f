#include "engine/assets/art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine::art {

enum class ShapeKind : uint8_t {
  RoundedBox,
  Circle,
  Ellipse,
  Polygon,
  Segment,
  Arc,
  Union,
  Intersect,
  Subtract,
  Offset,
  MirrorX,
};

// One node of a shape's tree. Primitives keep their parameters, combinations their operands.
struct ShapeNode {
  ShapeKind kind;
  Rect bounds;
  // Outside `bounds`, the distance is at least the gap to them (not so for an ellipse's estimate,
  // nor for a combination holding one), so rows beyond them need not be evaluated.
  bool exact = true;
  // Rows of scratch the evaluation of this subtree needs, besides its own output row.
  int scratchRows = 0;
  Vec2 centre;                                   // box, circle, ellipse, arc
  Vec2 size;                                     // box: half size less the radius; ellipse: radii
  Vec2 a, b;                                     // segment, arc: the ends
  float radius = 0;                              // box's corners, circle, arc
  float halfWidth = 0;                           // segment, arc
  float fromDeg = 0, spanDeg = 0;                // arc
  float amount = 0;                              // offset: the growth; mirror: the axis
  std::vector<Vec2> points;                      // polygon
  std::shared_ptr<const ShapeNode> left, right;  // combinations (`left` alone for one operand)
};

namespace {

// What a row gets where a shape is out of reach: beyond any band, but still fine to negate,
// offset or compare.
constexpr float kFar = 1e9f;
// Reach is widened by this much (shape units) so rounding never cuts a pixel that counts.
constexpr float kReachSlack = 0.01f;

Rect Cover(const Rect& a, const Rect& b) {
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.Right(), b.Right()) - x0, std::max(a.Bottom(), b.Bottom()) - y0};
}

Rect Around(Vec2 c, float rx, float ry) { return {c.x - rx, c.y - ry, 2 * rx, 2 * ry}; }

[[gnu::always_inline]] inline float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a, ap = p - a;
  float len2 = Dot(ab, ab);
  float t = len2 > 0 ? std::clamp(Dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return (ap - ab * t).Length();
}

// ---- Distances of the primitives at one point ----
//
// Always inlined: the row loops, which measure every pixel, call them.

[[gnu::always_inline]] inline float RoundedBoxAt(const ShapeNode& n, Vec2 p) {
  float qx = std::fabs(p.x - n.centre.x) - n.size.x, qy = std::fabs(p.y - n.centre.y) - n.size.y;
  float outside = Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Length();
  return outside + std::min(std::max(qx, qy), 0.0f) - n.radius;
}

[[gnu::always_inline]] inline float CircleAt(const ShapeNode& n, Vec2 p) {
  return (p - n.centre).Length() - n.radius;
}

[[gnu::always_inline]] inline float EllipseAt(const ShapeNode& n, Vec2 p) {
  // A first-order estimate, exact on the axes and close to the edge elsewhere.
  const float rx = n.size.x, ry = n.size.y;
  Vec2 q = p - n.centre;
  float k0 = Vec2{q.x / rx, q.y / ry}.Length();
  float k1 = Vec2{q.x / (rx * rx), q.y / (ry * ry)}.Length();
  return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(rx, ry);
}

[[gnu::always_inline]] inline float SegmentAt(const ShapeNode& n, Vec2 p) {
  return SegmentDistance(p, n.a, n.b) - n.halfWidth;
}

[[gnu::always_inline]] inline float ArcAt(const ShapeNode& n, Vec2 p) {
  Vec2 q = p - n.centre;
  float deg = std::atan2(-q.y, q.x) * kRadToDeg - n.fromDeg;
  deg -= 360 * std::floor(deg / 360);
  if (deg <= n.spanDeg) return std::fabs(q.Length() - n.radius) - n.halfWidth;
  return std::min((p - n.a).Length(), (p - n.b).Length()) - n.halfWidth;
}

// Even-odd: each crossing of a ray towards +x flips inside and outside. Whether edge i-j flips
// the point, from the row's side of the edge's ends and the point's side of the edge.
[[gnu::always_inline]] inline bool FlipsRow(bool upward, bool downward, Vec2 e, Vec2 w) {
  bool c = e.x * w.y > e.y * w.x;
  return (upward && c) || (downward && !c);
}

float PolygonAt(const ShapeNode& n, Vec2 p) {
  const std::vector<Vec2>& pts = n.points;
  const size_t count = pts.size();
  if (count < 3) return kFar;
  float d = 1e30f, sign = 1;
  for (size_t i = 0, j = count - 1; i < count; j = i++) {
    d = std::min(d, SegmentDistance(p, pts[i], pts[j]));
    bool a = p.y >= pts[i].y, b = p.y < pts[j].y;
    if (FlipsRow(a && b, !a && !b, pts[j] - pts[i], p - pts[i])) sign = -sign;
  }
  return sign * d;
}

float DistanceAt(const ShapeNode& n, Vec2 p) {
  switch (n.kind) {
    case ShapeKind::RoundedBox:
      return RoundedBoxAt(n, p);
    case ShapeKind::Circle:
      return CircleAt(n, p);
    case ShapeKind::Ellipse:
      return EllipseAt(n, p);
    case ShapeKind::Polygon:
      return PolygonAt(n, p);
    case ShapeKind::Segment:
      return SegmentAt(n, p);
    case ShapeKind::Arc:
      return ArcAt(n, p);
    case ShapeKind::Union:
      return std::min(DistanceAt(*n.left, p), DistanceAt(*n.right, p));
    case ShapeKind::Intersect:
      return std::max(DistanceAt(*n.left, p), DistanceAt(*n.right, p));
    case ShapeKind::Subtract:
      return std::max(DistanceAt(*n.left, p), -DistanceAt(*n.right, p));
    case ShapeKind::Offset:
      return DistanceAt(*n.left, p) - n.amount;
    case ShapeKind::MirrorX:
      return DistanceAt(*n.left, {2 * n.amount - p.x, p.y});
  }
  return kFar;
}

// ---- Distances of a whole row ----
//
// A row is the points (xs[i], y) for i < count; xs rises, or falls under a mirror. Evaluating a
// shape on a row gives the run of points [lo, hi) it has written: outside it the shape is out of
// reach (read: far outside). Within it, each result is the exact distance where that is within
// `band` of 0, and beyond `band` with the right sign elsewhere: every coverage the canvas computes
// depends only on distances within its band.

struct Run {
  int lo = 0, hi = 0;
  bool empty() const { return lo >= hi; }
};

// The points of the row with lo <= x <= hi.
Run Within(const float* xs, int count, float lo, float hi) {
  if (count == 0 || lo > hi) return {};
  int first = 0, last = 0;
  if (xs[0] <= xs[count - 1]) {
    first = int(std::lower_bound(xs, xs + count, lo) - xs);
    last = int(std::upper_bound(xs, xs + count, hi) - xs);
  } else {
    first = int(std::lower_bound(xs, xs + count, hi, std::greater<float>()) - xs);
    last = int(std::upper_bound(xs, xs + count, lo, std::greater<float>()) - xs);
  }
  return {first, std::max(first, last)};
}

Rect Reach(const Rect& bounds, float band) { return bounds.Inset(-(band + kReachSlack)); }

// Where a primitive needs measuring on one row: within [lo, hi] (x), except deep inside, within
// [innerLo, innerHi], where it is further inside than the band. Elsewhere it is out of reach.
struct RowSpan {
  bool reached = false;
  float lo = 0, hi = 0;
  float innerLo = 1, innerHi = 0;  // empty unless set
};

RowSpan RectSpan(const Rect& reach, float y) {
  RowSpan span;
  span.reached = y >= reach.y && y <= reach.Bottom();
  span.lo = reach.x;
  span.hi = reach.Right();
  return span;
}

// The row's span of a shape whose edge, about `centreX`, stays within `outer` of it and whose
// inside reaches `inner` from it (half widths on this row; negative when the row misses them).
RowSpan RoundSpan(float centreX, float outer, float inner) {
  RowSpan span;
  span.reached = outer >= 0;
  span.lo = centreX - outer - kReachSlack;
  span.hi = centreX + outer + kReachSlack;
  if (inner > kReachSlack) {
    span.innerLo = centreX - inner + kReachSlack;
    span.innerHi = centreX + inner - kReachSlack;
  }
  return span;
}

// sqrt(a2 - b2), or -1 when b2 is not below a2.
float HalfChord(float a2, float b2) { return a2 > b2 ? std::sqrt(a2 - b2) : -1.0f; }

RowSpan RoundedBoxSpan(const ShapeNode& n, float band, float y) {
  const float reach = band + kReachSlack;
  RowSpan span = RectSpan(n.bounds.Inset(-reach), y);
  // Deeper inside than the band wherever both offsets from the core rectangle are below this.
  const float deep = std::min(0.0f, n.radius - reach);
  const float qy = std::fabs(y - n.centre.y) - n.size.y;
  if (qy < deep && n.size.x + deep > kReachSlack) {
    span.innerLo = n.centre.x - (n.size.x + deep) + kReachSlack;
    span.innerHi = n.centre.x + (n.size.x + deep) - kReachSlack;
  }
  return span;
}

RowSpan CircleSpan(const ShapeNode& n, float band, float y) {
  const float reach = band + kReachSlack, dy = y - n.centre.y;
  const float outer = n.radius + reach, inner = n.radius - reach;
  return RoundSpan(n.centre.x, HalfChord(outer * outer, dy * dy),
                   inner > 0 ? HalfChord(inner * inner, dy * dy) : -1.0f);
}

RowSpan EllipseSpan(const ShapeNode& n, float band, float y) {
  // With k0 the point's size against the radii, the estimate lies beyond (k0 - 1) times the
  // smaller radius: out of reach outside the ellipse grown by 1 + reach / min radius, deep
  // inside the ellipse shrunk by 1 - reach / min radius.
  const float rx = n.size.x, ry = n.size.y, reach = band + kReachSlack;
  const float grow = 1 + reach / std::min(rx, ry), shrink = 1 - reach / std::min(rx, ry);
  const float t = (y - n.centre.y) / ry;
  const float outer = HalfChord(grow * grow, t * t);
  const float inner = shrink > 0 ? HalfChord(shrink * shrink, t * t) : -1.0f;
  return RoundSpan(n.centre.x, outer < 0 ? outer : rx * outer, inner < 0 ? inner : rx * inner);
}

// A primitive over the row, measured only across its span.
template <typename At>
Run PrimitiveRow(const ShapeNode& n, const RowSpan& span, const float* xs, int count, float y,
                 float* out, At at) {
  if (!span.reached) return {};
  const Run run = Within(xs, count, span.lo, span.hi);
  Run deep = Within(xs, count, span.innerLo, span.innerHi);
  if (deep.empty()) deep = {run.hi, run.hi};
  deep.lo = std::clamp(deep.lo, run.lo, run.hi);
  deep.hi = std::clamp(deep.hi, deep.lo, run.hi);
  for (int i = run.lo; i < deep.lo; ++i) out[i] = at(n, Vec2{xs[i], y});
  std::fill(out + deep.lo, out + deep.hi, -kFar);
  for (int i = deep.hi; i < run.hi; ++i) out[i] = at(n, Vec2{xs[i], y});
  return run;
}

Run PolygonRow(const ShapeNode& n, float band, const float* xs, int count, float y, float* out) {
  const std::vector<Vec2>& pts = n.points;
  const size_t m = pts.size();
  const Rect reach = Reach(n.bounds, band);
  if (m < 3 || y < reach.y || y > reach.Bottom()) return {};
  const Run run = Within(xs, count, reach.x, reach.Right());
  if (run.empty()) return run;
  std::fill(out + run.lo, out + run.hi, kFar);
  const float edgeReach = band + kReachSlack;
  // Unsigned: the nearest edge, measured only for the points it may be within reach of.
  for (size_t i = 0, j = m - 1; i < m; j = i++) {
    const Vec2 p0 = pts[i], p1 = pts[j];
    if (y < std::min(p0.y, p1.y) - edgeReach || y > std::max(p0.y, p1.y) + edgeReach) continue;
    const Run near =
        Within(xs, count, std::min(p0.x, p1.x) - edgeReach, std::max(p0.x, p1.x) + edgeReach);
    for (int k = near.lo; k < near.hi; ++k)
      out[k] = std::min(out[k], SegmentDistance({xs[k], y}, p0, p1));
  }
  // The sign: an edge that crosses the row flips the points on one side of where it crosses.
  // Along the row that side test changes once, so the flipped points are one run at an end.
  for (size_t i = 0, j = m - 1; i < m; j = i++) {
    const bool a = y >= pts[i].y, b = y < pts[j].y;
    if (a != b) continue;
    const Vec2 e = pts[j] - pts[i];
    auto flips = [&](int k) { return FlipsRow(a, !a, e, Vec2{xs[k], y} - pts[i]); };
    // The first point of the run that differs from its first (its end when none does).
    const bool firstFlips = flips(run.lo);
    int boundary = run.hi;
    if (flips(run.hi - 1) != firstFlips) {
      int lo = run.lo + 1, hi = run.hi - 1;
      while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (flips(mid) == firstFlips)
          lo = mid + 1;
        else
          hi = mid;
      }
      boundary = lo;
    }
    const int from = firstFlips ? run.lo : boundary, to = firstFlips ? boundary : run.hi;
    for (int k = from; k < to; ++k) out[k] = -out[k];
  }
  return run;
}

// Far outside over [from, to).
void Clear(float* out, int from, int to) {
  if (from < to) std::fill(out + from, out + to, kFar);
}

Run EvaluateRow(const ShapeNode& n, const float* xs, int count, float y, float band, float* out,
                float* scratch) {
  // A whole row out of an exact subtree's reach.
  if (n.exact && n.left) {
    const Rect reach = Reach(n.bounds, band);
    if (y < reach.y || y > reach.Bottom()) return {};
  }
  switch (n.kind) {
    case ShapeKind::RoundedBox:
      return PrimitiveRow(n, RoundedBoxSpan(n, band, y), xs, count, y, out,
                          [](const ShapeNode& node, Vec2 p) { return RoundedBoxAt(node, p); });
    case ShapeKind::Circle:
      return PrimitiveRow(n, CircleSpan(n, band, y), xs, count, y, out,
                          [](const ShapeNode& node, Vec2 p) { return CircleAt(node, p); });
    case ShapeKind::Ellipse:
      return PrimitiveRow(n, EllipseSpan(n, band, y), xs, count, y, out,
                          [](const ShapeNode& node, Vec2 p) { return EllipseAt(node, p); });
    case ShapeKind::Polygon:
      return PolygonRow(n, band, xs, count, y, out);
    case ShapeKind::Segment:
      return PrimitiveRow(n, RectSpan(Reach(n.bounds, band), y), xs, count, y, out,
                          [](const ShapeNode& node, Vec2 p) { return SegmentAt(node, p); });
    case ShapeKind::Arc:
      return PrimitiveRow(n, RectSpan(Reach(n.bounds, band), y), xs, count, y, out,
                          [](const ShapeNode& node, Vec2 p) { return ArcAt(node, p); });
    case ShapeKind::Union: {
      Run a = EvaluateRow(*n.left, xs, count, y, band, out, scratch);
      float* other = scratch;
      const Run b = EvaluateRow(*n.right, xs, count, y, band, other, scratch + count);
      if (b.empty()) return a;
      if (a.empty()) {
        std::copy(other + b.lo, other + b.hi, out + b.lo);
        return b;
      }
      // Far outside wherever only `b` reaches, then the nearer of the two.
      const Run both{std::min(a.lo, b.lo), std::max(a.hi, b.hi)};
      Clear(out, both.lo, a.lo);
      Clear(out, a.hi, both.hi);
      for (int i = b.lo; i < b.hi; ++i) out[i] = std::min(out[i], other[i]);
      return both;
    }
    case ShapeKind::Intersect:
    case ShapeKind::Subtract: {
      const Run a = EvaluateRow(*n.left, xs, count, y, band, out, scratch);
      if (a.empty()) return a;
      float* other = scratch;
      const Run b = EvaluateRow(*n.right, xs, count, y, band, other, scratch + count);
      const Run common{std::max(a.lo, b.lo), std::min(a.hi, b.hi)};
      if (n.kind == ShapeKind::Intersect) {
        // Far outside beyond either.
        for (int i = common.lo; i < common.hi; ++i) out[i] = std::max(out[i], other[i]);
        return common;
      }
      // Cut only where `b` reaches.
      for (int i = common.lo; i < common.hi; ++i) out[i] = std::max(out[i], -other[i]);
      return a;
    }
    case ShapeKind::Offset: {
      const Run run = EvaluateRow(*n.left, xs, count, y, band + std::fabs(n.amount), out, scratch);
      for (int i = run.lo; i < run.hi; ++i) out[i] -= n.amount;
      return run;
    }
    case ShapeKind::MirrorX: {
      float* mirrored = scratch;
      for (int i = 0; i < count; ++i) mirrored[i] = 2 * n.amount - xs[i];
      return EvaluateRow(*n.left, mirrored, count, y, band, out, scratch + count);
    }
  }
  return {};
}

// ---- Building nodes ----

std::shared_ptr<ShapeNode> Primitive(ShapeKind kind, Rect bounds) {
  auto n = std::make_shared<ShapeNode>();
  n->kind = kind;
  n->bounds = bounds;
  return n;
}

Shape Combine(ShapeKind kind, Shape a, Shape b, Rect bounds) {
  auto n = std::make_shared<ShapeNode>();
  n->kind = kind;
  n->bounds = bounds;
  n->exact = a.node->exact && b.node->exact;
  n->scratchRows = std::max(a.node->scratchRows, 1 + b.node->scratchRows);
  n->left = std::move(a.node);
  n->right = std::move(b.node);
  return {std::move(n), bounds};
}

Shape Modify(ShapeKind kind, Shape s, float amount, Rect bounds) {
  auto n = std::make_shared<ShapeNode>();
  n->kind = kind;
  n->bounds = bounds;
  n->amount = amount;
  n->exact = s.node->exact;
  n->scratchRows = s.node->scratchRows + (kind == ShapeKind::MirrorX ? 1 : 0);
  n->left = std::move(s.node);
  return {std::move(n), bounds};
}

uint8_t ToByte(float v) {
  // lround of a value in 0..255 without the library call: the whole part, up at a half.
  const float x = std::clamp(v, 0.0f, 1.0f) * 255.0f;
  const int whole = int(x);
  return uint8_t(whole + (x - float(whole) >= 0.5f ? 1 : 0));
}

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;
uint64_t FnvByte(uint64_t h, uint8_t b) { return (h ^ b) * kFnvPrime; }

// Byte b as the colour channel b / 255.
struct ByteValues {
  float v[256];
  constexpr ByteValues() : v() {
    for (int i = 0; i < 256; ++i) v[i] = float(i) / 255.0f;
  }
};
constexpr ByteValues kByteValues;

// A colour ready to lay over pixels: where it covers fully, its pixel is known beforehand.
struct Ink {
  Color c;
  uint32_t opaque;
  explicit Ink(Color colour)
      : c(colour), opaque(PackRGBA(ToByte(c.r), ToByte(c.g), ToByte(c.b), 255)) {}
};

inline void Lay(uint32_t& pixel, const Ink& ink, float coverage) {
  float a = std::clamp(ink.c.a * coverage, 0.0f, 1.0f);
  if (a <= 0) return;
  if (a >= 1) {
    pixel = ink.opaque;
    return;
  }
  const float dr = kByteValues.v[pixel & 255], dg = kByteValues.v[pixel >> 8 & 255],
              db = kByteValues.v[pixel >> 16 & 255], da = kByteValues.v[pixel >> 24 & 255];
  float keep = da * (1 - a);
  float outA = a + keep;
  if (outA <= 0) {
    pixel = 0;
    return;
  }
  auto channel = [&](float s, float t) { return (s * a + t * keep) / outA; };
  pixel = PackRGBA(ToByte(channel(ink.c.r, dr)), ToByte(channel(ink.c.g, dg)),
                   ToByte(channel(ink.c.b, db)), ToByte(outA));
}

}  // namespace

float Shape::Distance(Vec2 p) const { return node ? DistanceAt(*node, p) : kFar; }

// ---- Shapes ---------------------------------------------------------------------------------

Shape RoundedBox(Rect r, float radius) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  auto n = Primitive(ShapeKind::RoundedBox, r);
  n->centre = r.Centre();
  n->size = {r.w / 2 - radius, r.h / 2 - radius};
  n->radius = radius;
  return {std::move(n), r};
}

Shape Box(Rect r) { return RoundedBox(r, 0); }

Shape Circle(Vec2 centre, float radius) {
  const Rect bounds = Around(centre, radius, radius);
  auto n = Primitive(ShapeKind::Circle, bounds);
  n->centre = centre;
  n->radius = radius;
  return {std::move(n), bounds};
}

Shape Ellipse(Vec2 centre, Vec2 radii) {
  float rx = std::max(radii.x, 1e-3f), ry = std::max(radii.y, 1e-3f);
  const Rect bounds = Around(centre, rx, ry);
  auto n = Primitive(ShapeKind::Ellipse, bounds);
  n->exact = false;
  n->centre = centre;
  n->size = {rx, ry};
  return {std::move(n), bounds};
}

Shape Polygon(std::vector<Vec2> points) {
  Rect bounds{};
  if (!points.empty()) {
    float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (Vec2 v : points) {
      x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x),
      y1 = std::max(y1, v.y);
    }
    bounds = {x0, y0, x1 - x0, y1 - y0};
  }
  auto n = Primitive(ShapeKind::Polygon, bounds);
  n->points = std::move(points);
  return {std::move(n), bounds};
}

Shape Segment(Vec2 a, Vec2 b, float width) {
  float h = width / 2;
  Rect bounds{std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::fabs(a.x - b.x) + width,
              std::fabs(a.y - b.y) + width};
  auto n = Primitive(ShapeKind::Segment, bounds);
  n->a = a;
  n->b = b;
  n->halfWidth = h;
  return {std::move(n), bounds};
}

Shape Arc(Vec2 centre, float radius, float fromDeg, float toDeg, float width) {
  float span = toDeg - fromDeg;
  while (span < 0) span += 360;
  auto at = [&](float deg) {
    float r = deg * kDegToRad;
    return centre + Vec2{std::cos(r), -std::sin(r)} * radius;  // y down: up on screen is -y
  };
  float h = width / 2;
  const Rect bounds = Around(centre, radius + h, radius + h);
  auto n = Primitive(ShapeKind::Arc, bounds);
  n->centre = centre;
  n->radius = radius;
  n->fromDeg = fromDeg;
  n->spanDeg = span;
  n->a = at(fromDeg);
  n->b = at(fromDeg + span);
  n->halfWidth = h;
  return {std::move(n), bounds};
}

Shape Union(Shape a, Shape b) {
  Rect r = Cover(a.bounds, b.bounds);
  return Combine(ShapeKind::Union, std::move(a), std::move(b), r);
}

Shape Intersect(Shape a, Shape b) {
  Rect r = a.bounds;
  return Combine(ShapeKind::Intersect, std::move(a), std::move(b), r);
}

Shape Subtract(Shape a, Shape b) {
  Rect r = a.bounds;
  return Combine(ShapeKind::Subtract, std::move(a), std::move(b), r);
}

Shape Offset(Shape s, float d) {
  Rect r = s.bounds.Inset(-std::max(d, 0.0f));
  return Modify(ShapeKind::Offset, std::move(s), d, r);
}

Shape MirrorX(Shape s, float axisX) {
  Rect r = s.bounds;
  r.x = 2 * axisX - s.bounds.Right();
  return Modify(ShapeKind::MirrorX, std::move(s), axisX, r);
}

Color Gradient::At(float y) const {
  float t = y1 != y0 ? (y - y0) / (y1 - y0) : 0.0f;
  return Mix(top, bottom, std::clamp(t, 0.0f, 1.0f));
}

// ---- Canvas ---------------------------------------------------------------------------------

namespace {

// One coat of paint: how much a pixel at a distance takes of it, and its colour on a row.
template <typename CoverFn, typename ColourFn>
struct Layer {
  CoverFn cover;
  ColourFn colour;
};
template <typename CoverFn, typename ColourFn>
Layer(CoverFn, ColourFn) -> Layer<CoverFn, ColourFn>;

// The soft edge: full inside, none outside, over a pixel across the edge.
float Edge(float d, float scale) { return std::clamp(0.5f - d * scale, 0.0f, 1.0f); }

struct Flat {
  Color c;
  Color operator()(float) const { return c; }
};

}  // namespace

template <typename... Layers>
void Canvas::Paint(const Shape& s, const Rect& bounds, float band, const Layers&... layers) {
  if (!s.node) return;
  // One pixel of margin for the soft edge.
  int x0 = std::max(0, int(std::floor(bounds.x * scale_)) - 1);
  int y0 = std::max(0, int(std::floor(bounds.y * scale_)) - 1);
  int x1 = std::min(image_.width, int(std::ceil(bounds.Right() * scale_)) + 1);
  int y1 = std::min(image_.height, int(std::ceil(bounds.Bottom() * scale_)) + 1);
  if (x0 >= x1 || y0 >= y1) return;
  const int count = x1 - x0;
  // The pixel centres' x, this row's distances, and the scratch rows of the tree.
  std::vector<float> rows(size_t(count) * size_t(2 + s.node->scratchRows));
  float* xs = rows.data();
  float* distances = xs + count;
  float* scratch = distances + count;
  for (int i = 0; i < count; ++i) xs[i] = (float(x0 + i) + 0.5f) / scale_;
  for (int y = y0; y < y1; ++y) {
    const float py = (float(y) + 0.5f) / scale_;
    // Beyond the run the shape is far outside, which no layer covers.
    const Run run = EvaluateRow(*s.node, xs, count, py, band, distances, scratch);
    if (run.empty()) continue;
    const Ink inks[] = {Ink(layers.colour(py))...};
    uint32_t* row = &image_.At(x0, y);
    for (int i = run.lo; i < run.hi; ++i) {
      const float d = distances[i];
      const Ink* ink = inks;
      (
          [&] {
            const float coverage = layers.cover(d);
            if (coverage > 0) Lay(row[i], *ink, coverage);
            ++ink;
          }(),
          ...);
    }
  }
}

void Canvas::Fill(const Shape& s, Color c) {
  const float scale = scale_;
  Paint(s, s.bounds, 0.5f / scale, Layer{[scale](float d) { return Edge(d, scale); }, Flat{c}});
}

void Canvas::Fill(const Shape& s, const Gradient& g) {
  const float scale = scale_;
  Paint(s, s.bounds, 0.5f / scale,
        Layer{[scale](float d) { return Edge(d, scale); }, [&g](float y) { return g.At(y); }});
}

namespace {

// A band of `width` centred on the edge.
auto StrokeLayer(float width, float scale, Color c) {
  return Layer{[width, scale](float d) { return Edge(std::fabs(d) - width / 2, scale); }, Flat{c}};
}

// A band of `width` just inside the edge.
auto InnerStrokeLayer(float width, float scale, Color c) {
  return Layer{[width, scale](float d) { return Edge(std::max(d, -d - width), scale); }, Flat{c}};
}

}  // namespace

void Canvas::Stroke(const Shape& s, float width, Color c) {
  Paint(s, s.bounds.Inset(-width / 2), width / 2 + 0.5f / scale_, StrokeLayer(width, scale_, c));
}

void Canvas::InnerStroke(const Shape& s, float width, Color c) {
  Paint(s, s.bounds, std::fabs(width) + 0.5f / scale_, InnerStrokeLayer(width, scale_, c));
}

void Canvas::FillShaded(const Shape& s, Color c, float outline) {
  const Gradient g{Lighter(c, 0.25f), Darker(c, 0.2f), s.bounds.y, s.bounds.Bottom()};
  if (outline <= 0) return Fill(s, g);
  // Both coats from one measuring of the rows: each pixel takes the fill, then the rim.
  const float scale = scale_;
  Paint(s, s.bounds, outline + 0.5f / scale,
        Layer{[scale](float d) { return Edge(d, scale); }, [&g](float y) { return g.At(y); }},
        InnerStrokeLayer(outline, scale, Darker(c, 0.5f)));
}

// ---- Colours --------------------------------------------------------------------------------

Color Unpack(uint32_t pixel) {
  return Color::Bytes(int(pixel & 255), int(pixel >> 8 & 255), int(pixel >> 16 & 255),
                      int(pixel >> 24 & 255));
}

void Blend(uint32_t& pixel, Color c, float coverage) { Lay(pixel, Ink(c), coverage); }

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Color Darker(Color c, float amount) {
  Color d = Mix(c, Color::Black(), std::clamp(amount, 0.0f, 1.0f));
  d.a = c.a;
  return d;
}

Color Lighter(Color c, float amount) {
  Color d = Mix(c, Color::White(), std::clamp(amount, 0.0f, 1.0f));
  d.a = c.a;
  return d;
}

Color WithAlpha(Color c, float a) {
  c.a = a;
  return c;
}

Color FromHsv(float h, float s, float v, float a) {
  h -= 360 * std::floor(h / 360);
  float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60, 2.0f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  switch (int(h / 60)) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  return {r + m, g + m, b + m, a};
}

uint64_t StableHash(std::string_view text) {
  uint64_t h = kFnvOffset;
  for (char ch : text) h = FnvByte(h, uint8_t(ch));
  return h;
}

Color KeyColor(std::string_view key) {
  uint64_t h = StableHash(key);
  float hue = float(h % 360);
  float sat = 0.5f + float((h >> 16) % 30) / 100.0f;
  float val = 0.7f + float((h >> 24) % 25) / 100.0f;
  return FromHsv(hue, sat, val);
}

uint64_t ImageHash(const Image& image) {
  uint64_t h = kFnvOffset;
  auto word = [&](uint32_t w) {
    for (int i = 0; i < 4; ++i) h = FnvByte(h, uint8_t(w >> (8 * i)));
  };
  word(uint32_t(image.width));
  word(uint32_t(image.height));
  for (uint32_t p : image.pixels) word(p);
  return h;
}

Sprite ToSprite(Image image, std::string_view path, Vec2 pivot) {
  Sprite s;
  s.path = std::string(path);
  s.image = std::make_shared<Image>(std::move(image));
  s.pixelsPerUnit = 100;
  s.pivot = pivot;
  return s;
}

}  // namespace engine::art
