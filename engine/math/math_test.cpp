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

bool IsUnit(Quat q) {
  return !std::isnan(q.x) && !std::isnan(q.y) && !std::isnan(q.z) && !std::isnan(q.w) &&
         std::fabs(Dot(q, q) - 1) < 1e-4f;
}

// Every forward a chasing piece may hand it, the degenerate ones included: a unit rotation that
// points +z along the forward (none at all for a zero or vanishing one), its up kept on the
// side of the hint where the two are not parallel.
TEST(Quat, LookRotationTable) {
  struct Case {
    const char* name;
    Vec3 forward, up;
    bool none;  // expect no rotation at all
  } cases[] = {
      {"zero", {0, 0, 0}, {0, 1, 0}, true},
      {"vanishing", {1e-7f, 1e-7f, 0}, {0, 1, 0}, true},
      {"along x", {1, 0, 0}, {0, 1, 0}, false},
      {"the point's x twice, left", {-3, -3, 0}, {0, 1, 0}, false},
      {"the point's x twice, right", {20, 20, 0}, {0, 1, 0}, false},
      {"along the hint", {0, 1, 0}, {0, 1, 0}, false},
      {"against the hint", {0, -2, 0}, {0, 1, 0}, false},
      {"backwards", {0, 0, -1}, {0, 1, 0}, false},
      {"no hint", {1, 1, 0}, {0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Quat q = Quat::LookRotation(c.forward, c.up);
    EXPECT_TRUE(IsUnit(q));
    if (c.none) {
      EXPECT_EQ(q, Quat::Identity());
      continue;
    }
    ExpectNear(q * Vec3{0, 0, 1}, c.forward.Normalized());
    if (Cross(c.forward, c.up).LengthSquared() > 1e-6f) {
      EXPECT_GT(Dot(q * Vec3{0, 1, 0}, c.up), 0);
    }
  }
}

// A turn limited in degrees: part way, all the way when the limit reaches, not at all at 0, along
// either arc when the two are opposite, and no turn between the two signs of one rotation.
TEST(Quat, RotateTowardsTable) {
  const Quat quarter = Quat::Euler(0, 0, 90);
  const Quat minusQuarter{-quarter.x, -quarter.y, -quarter.z, -quarter.w};  // the same rotation
  const Quat edgeOn = Quat::LookRotation({-1, -1, 0});  // a seeking piece's attitude
  const float edgeOnAngle = Quat::Angle(Quat::Identity(), edgeOn);
  struct Case {
    const char* name;
    Quat from, to;
    float maxDegrees;
    float turned;  // degrees from `from` afterwards
    float left;    // degrees to `to` afterwards
  } cases[] = {
      {"part way", Quat::Identity(), quarter, 30, 30, 60},
      {"the limit reaches", Quat::Identity(), quarter, 120, 90, 0},
      {"exactly the angle", Quat::Identity(), quarter, 90, 90, 0},
      {"no limit", Quat::Identity(), quarter, 0, 0, 90},
      {"opposite", Quat::Identity(), Quat::Euler(0, 0, 180), 45, 45, 135},
      {"out of the screen", Quat::Identity(), edgeOn, 10, 10, edgeOnAngle - 10},
      {"the same rotation, other sign", quarter, minusQuarter, 10, 0, 0},
      {"already there", quarter, quarter, 5, 0, 0},
      {"a hair apart", Quat::Identity(), Quat::Euler(0, 0, 0.01f), 5, 0.01f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Quat q = Quat::RotateTowards(c.from, c.to, c.maxDegrees);
    EXPECT_TRUE(IsUnit(q));
    EXPECT_NEAR(Quat::Angle(c.from, q), c.turned, 0.05f);
    EXPECT_NEAR(Quat::Angle(q, c.to), c.left, 0.05f);
  }
}

// Move-towards at every distance a chasing piece meets: far, within one step, exactly one step,
// on the spot, a hair off it, and with no step at all.
TEST(Vec, MoveTowardsTable) {
  struct Case {
    const char* name;
    Vec3 from, to;
    float step;
    Vec3 want;
  } cases[] = {
      {"far", {0, 0, 0}, {0, -8, 0}, 2, {0, -2, 0}},
      {"within a step", {1, 1, 0}, {1.5f, 1, 0}, 2, {1.5f, 1, 0}},
      {"exactly a step", {0, 0, 0}, {0, 2, 0}, 2, {0, 2, 0}},
      {"on the spot", {-20, -34, 0}, {-20, -34, 0}, 0.04f, {-20, -34, 0}},
      {"on the spot, no step", {3, 4, 0}, {3, 4, 0}, 0, {3, 4, 0}},
      {"a hair off", {0, 0, 0}, {1e-20f, 0, 0}, 0.04f, {1e-20f, 0, 0}},
      {"no step", {0, 0, 0}, {5, 0, 0}, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vec3 got = MoveTowards(c.from, c.to, c.step);
    EXPECT_FALSE(std::isnan(got.x) || std::isnan(got.y) || std::isnan(got.z));
    ExpectNear(got, c.want, 1e-6f);
  }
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
