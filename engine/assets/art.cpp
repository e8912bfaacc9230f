#include "engine/assets/art.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace engine::art {

namespace {

Rect Cover(const Rect& a, const Rect& b) {
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.Right(), b.Right()) - x0, std::max(a.Bottom(), b.Bottom()) - y0};
}

Rect Around(Vec2 c, float rx, float ry) { return {c.x - rx, c.y - ry, 2 * rx, 2 * ry}; }

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a, ap = p - a;
  float len2 = Dot(ab, ab);
  float t = len2 > 0 ? std::clamp(Dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return (ap - ab * t).Length();
}

uint8_t ToByte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;
uint64_t FnvByte(uint64_t h, uint8_t b) { return (h ^ b) * kFnvPrime; }

}  // namespace

// ---- Shapes ---------------------------------------------------------------------------------

Shape RoundedBox(Rect r, float radius) {
  radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) / 2);
  Vec2 c = r.Centre(), half{r.w / 2 - radius, r.h / 2 - radius};
  return {[=](Vec2 p) {
            float qx = std::fabs(p.x - c.x) - half.x, qy = std::fabs(p.y - c.y) - half.y;
            float outside = Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Length();
            return outside + std::min(std::max(qx, qy), 0.0f) - radius;
          },
          r};
}

Shape Box(Rect r) { return RoundedBox(r, 0); }

Shape Circle(Vec2 centre, float radius) {
  return {[=](Vec2 p) { return (p - centre).Length() - radius; }, Around(centre, radius, radius)};
}

Shape Ellipse(Vec2 centre, Vec2 radii) {
  float rx = std::max(radii.x, 1e-3f), ry = std::max(radii.y, 1e-3f);
  return {[=](Vec2 p) {
            // A first-order estimate, exact on the axes and close to the edge elsewhere.
            Vec2 q = p - centre;
            float k0 = Vec2{q.x / rx, q.y / ry}.Length();
            float k1 = Vec2{q.x / (rx * rx), q.y / (ry * ry)}.Length();
            return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(rx, ry);
          },
          Around(centre, rx, ry)};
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
  return {[pts = std::move(points)](Vec2 p) {
            const size_t n = pts.size();
            if (n < 3) return 1e9f;
            float d = 1e30f, sign = 1;
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
              d = std::min(d, SegmentDistance(p, pts[i], pts[j]));
              Vec2 e = pts[j] - pts[i], w = p - pts[i];
              // Each crossing of a ray towards +x flips inside and outside.
              bool a = p.y >= pts[i].y, b = p.y<pts[j].y, c = e.x * w.y> e.y * w.x;
              if ((a && b && c) || (!a && !b && !c)) sign = -sign;
            }
            return sign * d;
          },
          bounds};
}

Shape Segment(Vec2 a, Vec2 b, float width) {
  float h = width / 2;
  Rect bounds{std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::fabs(a.x - b.x) + width,
              std::fabs(a.y - b.y) + width};
  return {[=](Vec2 p) { return SegmentDistance(p, a, b) - h; }, bounds};
}

Shape Arc(Vec2 centre, float radius, float fromDeg, float toDeg, float width) {
  float span = toDeg - fromDeg;
  while (span < 0) span += 360;
  auto at = [&](float deg) {
    float r = deg * kDegToRad;
    return centre + Vec2{std::cos(r), -std::sin(r)} * radius;  // y down: up on screen is -y
  };
  Vec2 a = at(fromDeg), b = at(fromDeg + span);
  float h = width / 2;
  return {[=](Vec2 p) {
            Vec2 q = p - centre;
            float deg = std::atan2(-q.y, q.x) * kRadToDeg - fromDeg;
            deg -= 360 * std::floor(deg / 360);
            if (deg <= span) return std::fabs(q.Length() - radius) - h;
            return std::min((p - a).Length(), (p - b).Length()) - h;
          },
          Around(centre, radius + h, radius + h)};
}

Shape Union(Shape a, Shape b) {
  Rect r = Cover(a.bounds, b.bounds);
  return {[da = std::move(a.distance), db = std::move(b.distance)](Vec2 p) {
            return std::min(da(p), db(p));
          },
          r};
}

Shape Intersect(Shape a, Shape b) {
  Rect r = a.bounds;
  return {[da = std::move(a.distance), db = std::move(b.distance)](Vec2 p) {
            return std::max(da(p), db(p));
          },
          r};
}

Shape Subtract(Shape a, Shape b) {
  Rect r = a.bounds;
  return {[da = std::move(a.distance), db = std::move(b.distance)](Vec2 p) {
            return std::max(da(p), -db(p));
          },
          r};
}

Shape Offset(Shape s, float d) {
  Rect r = s.bounds.Inset(-std::max(d, 0.0f));
  return {[dist = std::move(s.distance), d](Vec2 p) { return dist(p) - d; }, r};
}

Shape MirrorX(Shape s, float axisX) {
  Rect r = s.bounds;
  r.x = 2 * axisX - s.bounds.Right();
  return {[d = std::move(s.distance), axisX](Vec2 p) { return d({2 * axisX - p.x, p.y}); }, r};
}

Color Gradient::At(float y) const {
  float t = y1 != y0 ? (y - y0) / (y1 - y0) : 0.0f;
  return Mix(top, bottom, std::clamp(t, 0.0f, 1.0f));
}

// ---- Canvas ---------------------------------------------------------------------------------

template <typename CoverFn, typename ColourFn>
void Canvas::Paint(const Rect& bounds, CoverFn&& cover, ColourFn&& colour) {
  // One pixel of margin for the soft edge.
  int x0 = std::max(0, int(std::floor(bounds.x * scale_)) - 1);
  int y0 = std::max(0, int(std::floor(bounds.y * scale_)) - 1);
  int x1 = std::min(image_.width, int(std::ceil(bounds.Right() * scale_)) + 1);
  int y1 = std::min(image_.height, int(std::ceil(bounds.Bottom() * scale_)) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      Vec2 p{(float(x) + 0.5f) / scale_, (float(y) + 0.5f) / scale_};
      float coverage = cover(p);
      if (coverage > 0) Blend(image_.At(x, y), colour(p), coverage);
    }
  }
}

void Canvas::Fill(const Shape& s, Color c) {
  Paint(
      s.bounds, [&](Vec2 p) { return std::clamp(0.5f - s.distance(p) * scale_, 0.0f, 1.0f); },
      [&](Vec2) { return c; });
}

void Canvas::Fill(const Shape& s, const Gradient& g) {
  Paint(
      s.bounds, [&](Vec2 p) { return std::clamp(0.5f - s.distance(p) * scale_, 0.0f, 1.0f); },
      [&](Vec2 p) { return g.At(p.y); });
}

void Canvas::Stroke(const Shape& s, float width, Color c) {
  Paint(
      s.bounds.Inset(-width / 2),
      [&](Vec2 p) {
        float d = std::fabs(s.distance(p)) - width / 2;
        return std::clamp(0.5f - d * scale_, 0.0f, 1.0f);
      },
      [&](Vec2) { return c; });
}

void Canvas::InnerStroke(const Shape& s, float width, Color c) {
  Paint(
      s.bounds,
      [&](Vec2 p) {
        float d = s.distance(p);
        return std::clamp(0.5f - std::max(d, -d - width) * scale_, 0.0f, 1.0f);
      },
      [&](Vec2) { return c; });
}

void Canvas::FillShaded(const Shape& s, Color c, float outline) {
  Fill(s, Gradient{Lighter(c, 0.25f), Darker(c, 0.2f), s.bounds.y, s.bounds.Bottom()});
  if (outline > 0) InnerStroke(s, outline, Darker(c, 0.5f));
}

// ---- Colours --------------------------------------------------------------------------------

Color Unpack(uint32_t pixel) {
  return Color::Bytes(int(pixel & 255), int(pixel >> 8 & 255), int(pixel >> 16 & 255),
                      int(pixel >> 24 & 255));
}

void Blend(uint32_t& pixel, Color c, float coverage) {
  float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (a <= 0) return;
  Color d = Unpack(pixel);
  float keep = d.a * (1 - a);
  float outA = a + keep;
  if (outA <= 0) {
    pixel = 0;
    return;
  }
  auto channel = [&](float s, float t) { return (s * a + t * keep) / outA; };
  pixel = PackRGBA(ToByte(channel(c.r, d.r)), ToByte(channel(c.g, d.g)), ToByte(channel(c.b, d.b)),
                   ToByte(outA));
}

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
