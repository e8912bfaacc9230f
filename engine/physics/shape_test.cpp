#include "engine/physics/shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace engine {
namespace {

Shape Box(Vec2 c, Vec2 half, float deg = 0) {
  float r = deg * kDegToRad;
  Vec2 u{std::cos(r), std::sin(r)}, v{-std::sin(r), std::cos(r)};
  return MakeBox(c, u * half.x, v * half.y);
}

struct CollideCase {
  const char* name;
  Shape a, b;
  float depth;  // expected, or NaN to check only the sign below
  bool overlap;
  Vec2 normal;  // checked when overlapping
};

TEST(Shape, CollideGivesLeastOverlapAndItsDirection) {
  const float any = NAN;
  const CollideCase cases[] = {
      {"circles overlapping", MakeCircle({0, 0}, 1), MakeCircle({1.5f, 0}, 1), 0.5f, true, {1, 0}},
      {"circles apart", MakeCircle({0, 0}, 1), MakeCircle({0, 3}, 1), -1, false, {}},
      {"circles touching", MakeCircle({0, 0}, 1), MakeCircle({0, 2}, 1), 0, true, {0, 1}},
      {"boxes side by side", Box({0, 0}, {1, 1}), Box({1.5f, 0.2f}, {1, 1}), 0.5f, true, {1, 0}},
      {"box pushed from below", Box({0, 1.8f}, {1, 1}), Box({0, 0}, {3, 1}), 0.2f, true, {0, -1}},
      // Both boxes' axes overlap, but the diamond's own axes separate them.
      {"diamond beside a corner",
       Box({0, 0}, {1, 1}),
       Box({2.3f, 2.3f}, {1, 1}, 45),
       any,
       false,
       {}},
      // Off the corner: the box's axes both overlap, only the corner axis separates.
      {"circle off a corner", Box({0, 0}, {1, 1}), MakeCircle({1.5f, 1.5f}, 0.5f), any, false, {}},
      {"circle on a corner", Box({0, 0}, {1, 1}), MakeCircle({1.3f, 1.3f}, 0.5f), any, true, {}},
      {"circle inside a box",
       MakeCircle({0, 0.5f}, 0.25f),
       Box({0, 0}, {2, 1}),
       0.75f,
       true,
       {0, -1}},
      {"circle on a turned box's diagonal",
       MakeCircle({1.2f, 1.2f}, 0.1f),
       Box({0, 0}, {2, 0.1f}, 45),
       any,
       true,
       {}},
      {"circle beside a turned box",
       MakeCircle({1.5f, 0}, 0.1f),
       Box({0, 0}, {2, 0.1f}, 45),
       any,
       false,
       {}},
      // Flat boxes (an edge-on sprite): their direction must separate too.
      {"collinear segments apart",
       MakeBox({0, 0}, {1, 0}, {0, 0}),
       MakeBox({3, 0}, {1, 0}, {0, 0}),
       any,
       false,
       {}},
      {"collinear segments meeting",
       MakeBox({0, 0}, {1, 0}, {0, 0}),
       MakeBox({1.5f, 0}, {1, 0}, {0, 0}),
       any,
       true,
       {}},
      {"crossing segments",
       MakeBox({0, 0}, {1, 0}, {0, 0}),
       MakeBox({0, 0}, {0, 1}, {0, 0}),
       any,
       true,
       {}},
      {"point box inside a box",
       MakeBox({0.5f, 0.5f}, {0, 0}, {0, 0}),
       Box({0, 0}, {1, 1}),
       any,
       true,
       {}},
      {"point box outside a box",
       MakeBox({1.5f, 0.5f}, {0, 0}, {0, 0}),
       Box({0, 0}, {1, 1}),
       any,
       false,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Penetration p = Collide(c.a, c.b);
    EXPECT_EQ(Overlaps(c.a, c.b), c.overlap);
    EXPECT_EQ(Overlaps(c.b, c.a), c.overlap);
    EXPECT_EQ(p.depth >= 0, c.overlap) << p.depth;
    if (!std::isnan(c.depth)) {
      EXPECT_NEAR(p.depth, c.depth, 1e-5f);
    }
    if (c.overlap && (c.normal.x != 0 || c.normal.y != 0)) {
      EXPECT_NEAR(p.normal.x, c.normal.x, 1e-5f);
      EXPECT_NEAR(p.normal.y, c.normal.y, 1e-5f);
    }
  }
}

// The quick answers (circles, boxes along the axes, a circle against such a box) agree with the
// full separating-axis test on random pairs, turned boxes among them; pairs within a hair of
// touching, where rounding may tell them apart, are left out.
TEST(Shape, QuickOverlapAgreesWithTheFullTest) {
  std::mt19937 rng(9);
  std::uniform_real_distribution<float> pos(-3, 3), size(0.05f, 2), turn(0, 6.2831853f);
  auto make = [&](int kind) {
    const Vec2 c{pos(rng), pos(rng)};
    if (kind == 0) return MakeCircle(c, size(rng));
    const float a = kind == 1 ? 0.0f : turn(rng);
    const Vec2 u{std::cos(a), std::sin(a)}, v{-u.y, u.x};
    return MakeBox(c, u * size(rng), v * size(rng));
  };
  int agreed = 0;
  for (int i = 0; i < 20000; ++i) {
    const Shape a = make(i % 3), b = make(i / 3 % 3);
    const Penetration p = Collide(a, b);
    if (std::fabs(p.depth) < 1e-4f) continue;
    ASSERT_EQ(Overlaps(a, b), p.depth >= 0) << i;
    ++agreed;
  }
  EXPECT_GT(agreed, 19000);
  EXPECT_TRUE(MakeBox({0, 0}, {1, 0}, {0, 2}).aligned);
  EXPECT_TRUE(MakeBox({0, 0}, {0, -1}, {2, 0}).aligned);  // turned a quarter
  EXPECT_FALSE(MakeBox({0, 0}, {1, 1}, {-1, 1}).aligned);
}

TEST(Shape, MovingByTheNormalTimesDepthSeparates) {
  Shape a = MakeCircle({0.3f, 0.9f}, 0.5f);
  Shape b = Box({0, 0}, {1, 1}, 30);
  Penetration p = Collide(a, b);
  ASSERT_GT(p.depth, 0);
  Shape moved = MakeCircle(a.center - p.normal * p.depth, a.radius);
  EXPECT_NEAR(Collide(moved, b).depth, 0, 1e-5f);
}

TEST(Shape, ContainsCountsTheEdgeAndBoundsEnclose) {
  Shape box = Box({0, 0}, {1, 0.5f}, 90);  // now 1 wide, 2 tall
  EXPECT_TRUE(Contains(box, {0.5f, 0}));
  EXPECT_TRUE(Contains(box, {0, 1}));
  EXPECT_FALSE(Contains(box, {0.6f, 0}));
  Aabb b = Bounds(box);
  EXPECT_NEAR(b.max.x, 0.5f, 1e-5f);
  EXPECT_NEAR(b.max.y, 1, 1e-5f);
  EXPECT_FALSE(IsFinite(MakeCircle({NAN, 0}, 1)));
}

}  // namespace
}  // namespace engine
