#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quat.h"
#include "engine/math/vec.h"
#include "engine/random/random.h"

namespace engine {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Vec, MoveTowardsNeverPassesAndHandlesZeroDistance) {
  struct Case {
    Vec3 from, to;
    float step;
    Vec3 want;
  } cases[] = {
      {{0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}},      {{0, 0, 0}, {10, 0, 0}, 30, {10, 0, 0}},
      {{1, 1, 0}, {1, 1, 0}, 5, {1, 1, 0}},  // distance 0: no NaN
      {{0, 0, 0}, {3, 4, 0}, 5, {3, 4, 0}},  // exactly the distance
      {{0, 0, 0}, {3, 4, 0}, 2.5f, {1.5f, 2, 0}},
  };
  for (auto& c : cases) ExpectNear(MoveTowards(c.from, c.to, c.step), c.want);
}

TEST(Vec, LerpClampsAndAtan2InDegrees) {
  EXPECT_FLOAT_EQ(Lerp(0.0f, 10.0f, 0.25f), 2.5f);
  EXPECT_FLOAT_EQ(Lerp(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_NEAR(Atan2Deg(1, 0), 90.0f, 1e-4);
  EXPECT_NEAR(Atan2Deg(-1, -1), -135.0f, 1e-4);
}

TEST(Quat, PositiveTurnAboutZTakesXTowardY) {
  ExpectNear(Quat::Euler(0, 0, 90) * Vec3{1, 0, 0}, {0, 1, 0});
}

TEST(Quat, EulerIsZThenXThenYAboutOwnAxes) {
  Quat q = Quat::Euler(30, 40, 50);
  // Turning about own axes in steps: start with z, then rotate about the rotated x, then the
  // rotated y.
  Quat step = Quat::AngleAxis(50, {0, 0, 1});
  step = Quat::AngleAxis(30, step * Vec3{1, 0, 0}) * step;
  step = Quat::AngleAxis(40, step * Vec3{0, 1, 0}) * step;
  ExpectNear(q * Vec3{1, 2, 3}, step * Vec3{1, 2, 3});
}

TEST(Quat, EulerAnglesRoundTrip) {
  const Vec3 cases[] = {{0, 0, 0},   {10, 20, 30},  {180, 0, 0},
                        {0, 0, 270}, {45, 300, 10}, {89, 0, 45}};
  for (Vec3 c : cases) {
    Quat q = Quat::Euler(c);
    Quat back = Quat::Euler(q.EulerAngles());
    EXPECT_LT(Quat::Angle(q, back), 0.05f) << c.x << "," << c.y << "," << c.z;
  }
}

TEST(Quat, LookRotationZeroForwardIsNoRotation) {
  Quat q = Quat::LookRotation({0, 0, 0});
  EXPECT_EQ(q, Quat::Identity());
  ExpectNear(Quat::LookRotation({1, 0, 0}) * Vec3{0, 0, 1}, {1, 0, 0});
  Quat up = Quat::LookRotation({0, 1, 0});  // forward along up: still a valid rotation
  EXPECT_FALSE(std::isnan(up.w));
  ExpectNear(up * Vec3{0, 0, 1}, {0, 1, 0});
}

TEST(Quat, RotateTowardsLimitsTheTurn) {
  Quat from = Quat::Identity(), to = Quat::Euler(0, 0, 90);
  Quat step = Quat::RotateTowards(from, to, 30);
  EXPECT_NEAR(Quat::Angle(from, step), 30, 1e-2);
  EXPECT_LT(Quat::Angle(Quat::RotateTowards(from, to, 120), to), 1e-3f);
}

TEST(RandomRanges, IntegerExcludesUpperFloatIncludesBoth) {
  Random r(7);
  bool sawMin = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    float f = r.Range(2.0f, 3.0f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 3.0f);
    sawMin |= v == 0;
  }
  EXPECT_TRUE(sawMin);
  EXPECT_EQ(r.Range(5, 5), 5);
  Random a(42), b(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

}  // namespace
}  // namespace engine
