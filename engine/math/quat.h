// Rotations as unit quaternions. Angles given as (x, y, z) degrees are applied about the object's
// own axes, z first, then x, then y; a positive turn about z takes +x toward +y.
#pragma once

#include "engine/math/vec.h"

namespace engine {

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quat Identity() { return {}; }
  static Quat AngleAxis(float degrees, Vec3 axis);
  // The turn (x, y, z) in degrees: about own z, then own x, then own y.
  static Quat Euler(float xDeg, float yDeg, float zDeg);
  static Quat Euler(Vec3 deg) { return Euler(deg.x, deg.y, deg.z); }
  // A rotation whose forward (+z) axis points along `forward` with `up` as near +y as it can;
  // a zero forward gives no rotation.
  static Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});
  // Turns `from` toward `to` by at most maxDegrees.
  static Quat RotateTowards(Quat from, Quat to, float maxDegrees);
  static float Angle(Quat a, Quat b);  // degrees between two rotations

  Quat operator*(Quat o) const;
  Vec3 operator*(Vec3 v) const;  // rotates v
  Quat Inverse() const { return {-x, -y, -z, w}; }
  Quat Normalized() const;
  // Euler angles in degrees, each in [0, 360), in the same convention as Euler().
  Vec3 EulerAngles() const;
  bool operator==(const Quat&) const = default;
};

float Dot(Quat a, Quat b);

}  // namespace engine
