#include "engine/math/quat.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.Normalized();
  if (n.LengthSquared() == 0) return {};
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(float xDeg, float yDeg, float zDeg) {
  // About own axes, z first, then the turned x, then the twice-turned y: R = Rz * Rx * Ry. The
  // axes are unit already; a turn in the screen plane alone (most are) is the z turn as it is,
  // as the products with the two identities would give it.
  auto about = [](float degrees, float& s, float& c) {
    const float half = degrees * kDegToRad * 0.5f;
    s = std::sin(half);
    c = std::cos(half);
  };
  float sz, cz;
  about(zDeg, sz, cz);
  const Quat z{0, 0, sz, cz};
  if (xDeg == 0 && yDeg == 0) return z;
  float sx, cx, sy, cy;
  about(xDeg, sx, cx);
  about(yDeg, sy, cy);
  return z * Quat{sx, 0, 0, cx} * Quat{0, sy, 0, cy};
}

Quat Quat::operator*(Quat o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const {
  Vec3 u{x, y, z};
  Vec3 t = Cross(u, v) * 2.0f;
  return v + t * w + Cross(u, t);
}

Quat Quat::Normalized() const {
  float l = std::sqrt(x * x + y * y + z * z + w * w);
  if (l < 1e-8f) return {};
  return {x / l, y / l, z / l, w / l};
}

float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

float Quat::Angle(Quat a, Quat b) {
  float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * kRadToDeg;
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.Normalized();
  if (f.LengthSquared() == 0) return {};
  Vec3 r = Cross(up, f);
  if (r.LengthSquared() < 1e-10f) {
    // Forward parallel to up: pick any perpendicular right axis.
    r = Cross(Vec3{1, 0, 0}, f);
    if (r.LengthSquared() < 1e-10f) r = Cross(Vec3{0, 0, 1}, f);
  }
  r = r.Normalized();
  Vec3 u = Cross(f, r);
  // Columns r, u, f form the rotation matrix.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  float t = std::min(1.0f, maxDegrees / angle);
  // Spherical interpolation along the shorter arc.
  Quat a = from.Normalized(), b = to.Normalized();
  float d = Dot(a, b);
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  if (d > 0.9995f) {
    Quat q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
           a.w + (b.w - a.w) * t};
    return q.Normalized();
  }
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
      .Normalized();
}

Vec3 Quat::EulerAngles() const {
  // Inverse of Euler(): R = Rz(c) * Rx(a) * Ry(b), so m21 = sin a, m20 = -cos a sin b,
  // m22 = cos a cos b, m01 = -sin c cos a, m11 = cos c cos a.
  Quat q = Normalized();
  float m21 = 2 * (q.y * q.z + q.w * q.x);
  m21 = std::clamp(m21, -1.0f, 1.0f);
  float ex = std::asin(m21), ey, ez;
  if (std::fabs(m21) > 0.9999f) {
    // Looking straight along y: only the sum of the other two turns is defined; keep it in z.
    ey = 0;
    ez = std::atan2(2 * (q.x * q.y + q.w * q.z), 1 - 2 * (q.y * q.y + q.z * q.z));
  } else {
    ey = std::atan2(-2 * (q.x * q.z - q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y));
    ez = std::atan2(-2 * (q.x * q.y - q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z));
  }
  auto wrap = [](float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    return r;
  };
  return {wrap(ex * kRadToDeg), wrap(ey * kRadToDeg), wrap(ez * kRadToDeg)};
}

}  // namespace engine
