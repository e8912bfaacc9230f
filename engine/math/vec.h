// Single-precision 2D and 3D vectors and the scalar helpers the game's motion code relies on.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
  constexpr float LengthSquared() const { return x * x + y * y; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: a 2D point is a 3D point at z 0
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  // Does not check for zero; Normalized and MoveTowards rule out a zero length before dividing.
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  Vec3& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  // Skips the square root, so limits compared with it must be squared too: 1e-10f in LookRotation
  // stands for a length of 1e-5.
  constexpr float LengthSquared() const { return x * x + y * y + z * z; }
  Vec3 Normalized() const {
    float l = Length();
    // A vector too short to give a direction yields zero instead of dividing by almost nothing.
    // AngleAxis and LookRotation test for exactly that zero and return no rotation.
    return l > 1e-5f ? *this / l : Vec3{};
  }
};

constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }
constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Argument order sets the sign: x cross y is +z, y cross x is -z. LookRotation relies on it, as up
// +y crossed with forward +z gives right +x.
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

// Steps from current toward target by at most maxDelta and never past it; a distance of zero
// returns the target (no division by zero).
inline Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
  Vec3 d = target - current;
  float sq = d.LengthSquared();
  // Squaring drops the sign, so without the maxDelta >= 0 test a step of -5 over a distance of 3
  // would pass as 9 <= 25 and jump to the target. A negative step moves away from it instead.
  if (sq == 0.0f || (maxDelta >= 0 && sq <= maxDelta * maxDelta)) return target;
  float dist = std::sqrt(sq);
  // From (0, 0, 0) to (3, 4, 0) by 2.5: sq 25 exceeds 6.25, dist is 5, and direction (0.6, 0.8, 0)
  // times 2.5 gives (1.5, 2, 0).
  return current + d / dist * maxDelta;
}
inline Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
  // The explicit Vec3 conversions select the 3D overload; passing the Vec2 values as they are
  // would make this function call itself without end. Both z are 0, so the distance is the 2D one.
  return MoveTowards(Vec3(current), Vec3(target), maxDelta).xy();
}
inline float MoveTowards(float current, float target, float maxDelta) {
  // Returning the target itself makes the motion end on the exact value: 5 toward 2 by 2 gives 3,
  // then 2, with no swinging around it.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

// Interpolation with t clamped to 0..1.
inline float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * t;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return Lerp(Vec3(a), Vec3(b), t).xy(); }

// atan2 in degrees, with the game's own constant.
inline float Atan2Deg(float y, float x) { return std::atan2(y, x) * kRadToDeg; }

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace engine
